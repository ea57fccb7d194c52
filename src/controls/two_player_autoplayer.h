#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "match/match_record.h"
#include "match/player_model.h"
#include "match/shot_gesture.h"
#include "platform/core/behaviour.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"

class UIDrag;
class oneOnOneDrag;

// Two built-in players for the two-player table (--autoplay): each takes the
// pucks of its own half through its own pointer (finger 1 near, finger 2
// far), so both may pull and shoot at the same moment. A puck flies away
// from the band it is pulled against, so each plays whatever lies in its
// half. It keeps a record of every match it watches.
class TwoPlayerAutoplayer : public gs::Behaviour {
public:
    // One side's player.
    struct Side {
        bool far = false;
        ShotGesture gesture;
        gs::Ref<gs::GameObject> puck;
        float waited = 0.0f;
    };

    std::string model = "average";
    // Its own draws, apart from the game's: a replay without its input draws the game's numbers as the run did.
    gs::Random choices;  // the built-in model both sides play as
    glm::vec3 gapCentre{0.0f};
    float pullDepth = 0.6f;  // how far past the band contact a puck is pulled

    void awake() override;
    void update() override;
    const std::vector<MatchRecord>& matches() const { return matches_; }

    template <class T> static void describe(T& t) {
        t.field("model", &TwoPlayerAutoplayer::model);
        t.field("gapCentre", &TwoPlayerAutoplayer::gapCentre);
        t.field("pullDepth", &TwoPlayerAutoplayer::pullDepth);
    }

private:
    void play(Side& side, bool running, const PlayerModel& playing);
    void press(Side& side, gs::GameObject& puck, const PlayerModel& playing);
    void letGo(Side& side);
    void record();

    Side near_, far_;
    std::vector<MatchRecord> matches_;
    // Kept between frames so watching the table allocates nothing.
    std::vector<oneOnOneDrag*> pucksSeen_;
    std::vector<UIDrag*> flatPucksSeen_;
    std::vector<glm::vec3> positionsSeen_;
};

// The --demo-report of a two-player run: every match the built-in players
// watched. False when they watched none.
bool writeTwoPlayerReport(std::ostream& out, const gs::World& world);
