#pragma once
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "match/gap_rescue.h"
#include "match/manager.h"
#include "platform/core/ref.h"

// What a watcher of one arcade match saw: its level, the course of the score
// and the shots, how long it was played, how long the table stood still, and
// the result the match manager decided. The built-in player keeps one per
// match for --demo-report and the balance runs.
class MatchRecord {
public:
    // Starts the record of the match `manager` has set up. The sides are
    // named in the course and the result: the near one first.
    explicit MatchRecord(Manager& manager, std::string nearSide = "you", std::string farSide = "opponent");

    bool sameMatch(const Manager& manager) const { return manager_.get() == &manager; }
    // Once a frame: the scores and the clock, and where the pucks lie now.
    void observe(double now, float deltaTime, const std::vector<glm::vec3>& puckPositions);
    void noteShot(const std::string& puck, double now);

    const std::string& level() const { return level_; }
    MatchResult result() const { return result_; }
    // Seconds of running clock until the result, or so far.
    float played() const { return played_; }
    // The longest stretch of running clock with nothing moving and no score change.
    float longestStill() const { return longestStill_; }
    int shots() const { return shots_; }
    // The longest stretch of running clock without a shot (from the clock's start to the first shot, between shots,
    // and from the last shot on).
    float longestPause() const { return longestPause_; }
    // How many times a puck lay still in the gap for longer than kLongGapRest.
    int gapRests() const { return gapRests_; }
    static constexpr float kLongGapRest = 3.0f;
    // The names of the coins picked up, in the order they went.
    const std::vector<std::string>& coinsTaken() const { return coinsTaken_; }

    // The course, one line an event, then the result line.
    void write(std::ostream& out) const;

private:
    void noteScore(double now);

    std::string resultLine() const;

    gs::Ref<Manager> manager_;
    std::string near_, far_;
    std::string level_;
    int pieces_ = 0;
    float seconds_ = 0.0f;
    std::vector<std::string> course_;
    int playerScore_ = -1, enemyScore_ = -1;
    MatchResult result_ = MatchResult::undecided;
    float timeLeft_ = 0.0f;
    float played_ = 0.0f;
    float still_ = 0.0f, longestStill_ = 0.0f;
    std::vector<glm::vec3> lastPositions_;
    int shots_ = 0;
    gs::Ref<GapRescue> gap_;
    std::vector<float> stillInGap_;  // seconds each puck has lain still in the gap
    int gapRests_ = 0;
    double lastShotAt_ = -1.0;  // or the clock's start; negative until the clock runs
    float longestPause_ = 0.0f;
    std::vector<std::pair<std::string, gs::Ref<gs::GameObject>>> coinsLeft_;
    std::vector<std::string> coinsTaken_;
};

const char* resultText(MatchResult result);
