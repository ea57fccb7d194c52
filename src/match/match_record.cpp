/*
 * Builds a written account of one match by watching the manager from outside. The constructor
 * takes the names, the piece count, the match length and the coins on the table; observe then
 * compares each frame with the last to find score changes, motion, gap rests and taken coins,
 * while noteShot adds the shots. Events gather in course_ as text, and write prints them with a
 * summary line.
 */
#include "match/match_record.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "match/shot_planning.h"

namespace {
// Less than this many world units in a frame is lying still.
constexpr float kStillMotion = 1e-4f;
}  // namespace

const char* resultText(MatchResult result) {
    switch (result) {
    case MatchResult::won: return "you won";
    case MatchResult::lost: return "you lost";
    case MatchResult::timeOver: return "time over";
    case MatchResult::undecided: break;
    }
    return "still playing";
}

MatchRecord::MatchRecord(Manager& manager, std::string nearSide, std::string farSide)
    : manager_(&manager), near_(std::move(nearSide)), far_(std::move(farSide)), pieces_(manager.requriedToWin),
      seconds_(manager.time) {
    if (manager.currentLevelInfo) level_ = manager.currentLevelInfo->gameObject().name();
    const std::string match = level_.empty() ? near_ + " against " + far_ : "level " + level_;
    course_.push_back(fmt::format("{} ({} {} to win, {:.0f} s)", match, pieces_, pieces_ == 1 ? "piece" : "pieces", seconds_));
    for (gs::GameObject* coin : shot_planning::coinsOnTable(manager.world())) coinsLeft_.emplace_back(coin->name(), coin);
    if (const std::vector<GapRescue*> rescues = manager.world().findObjectsOfType<GapRescue>(); !rescues.empty()) gap_ = rescues.front();
}

void MatchRecord::observe(double now, float deltaTime, const std::vector<glm::vec3>& puckPositions) {
    const Manager* manager = manager_.get();
    // Once decided, or once the scene has ended, the record keeps what it saw.
    if (!manager || result_ != MatchResult::undecided) return;
    // Both scores start at -1, so the first call writes a line even for 0 : 0.
    const bool scoreChanged = manager->currentScorePlayer != playerScore_ || manager->currentEnemyScore != enemyScore_;
    if (scoreChanged) noteScore(now);

    const bool sameList = puckPositions.size() == lastPositions_.size();
    // When the number of pucks changes, positions cannot be compared by index, so that frame
    // counts as motion and every puck's gap time goes back to 0.
    bool moving = !sameList;
    stillInGap_.resize(puckPositions.size(), 0.0f);
    const GapRescue* rescue = gap_.get();
    const std::optional<GapRescue::Area> gap = rescue ? rescue->area() : std::nullopt;
    for (size_t i = 0; i < puckPositions.size(); ++i) {
        const bool still = sameList && glm::length(puckPositions[i] - lastPositions_[i]) <= kStillMotion;
        moving = moving || !still;
        const float before = stillInGap_[i];
        stillInGap_[i] = still && gap && gap->contains(glm::vec2(puckPositions[i])) ? before + deltaTime : 0.0f;
        // Counts only the crossing: going from 2.99 to 3.01 s adds one rest, and further frames
        // add none until the puck moves or leaves the gap and its time restarts.
        if (before <= kLongGapRest && stillInGap_[i] > kLongGapRest) ++gapRests_;
    }
    lastPositions_ = puckPositions;
    if (manager->runTime) {
        still_ = moving || scoreChanged ? 0.0f : still_ + deltaTime;
        longestStill_ = std::max(longestStill_, still_);
        // With no shot yet, the first frame of running clock takes its place, so the wait before
        // the first shot counts as a pause.
        if (lastShotAt_ < 0.0) lastShotAt_ = now;
        longestPause_ = std::max(longestPause_, static_cast<float>(now - lastShotAt_));
    }
    // With a 60 s match and 42.5 s on the clock this gives 17.5; a clock below 0 counts as 0, so
    // played_ stops at 60.
    played_ = seconds_ - std::max(manager->time, 0.0f);
    timeLeft_ = manager->time;
    result_ = manager->result;
    // A coin whose Ref no longer finds its object counts as taken; its name was stored beside the
    // Ref because the object can no longer give it.
    std::erase_if(coinsLeft_, [&](const auto& coin) {
        if (coin.second) return false;
        coinsTaken_.push_back(coin.first);
        return true;
    });
}

void MatchRecord::noteScore(double now) {
    playerScore_ = manager_->currentScorePlayer;
    enemyScore_ = manager_->currentEnemyScore;
    course_.push_back(fmt::format("{:.1f} s  {} {} : {} {}", now, near_, playerScore_, enemyScore_, far_));
}

void MatchRecord::noteShot(const std::string& puck, double now) {
    ++shots_;
    lastShotAt_ = now;
    course_.push_back(fmt::format("shot {} at {:.1f} s", puck, now));
}

// The arcade's own words when the near side is "you"; else who won.
std::string MatchRecord::resultLine() const {
    if (near_ == "you" || result_ == MatchResult::timeOver || result_ == MatchResult::undecided) return resultText(result_);
    return (result_ == MatchResult::won ? near_ : far_) + " won";
}

void MatchRecord::write(std::ostream& out) const {
    for (const std::string& line : course_) out << line << "\n";
    if (!coinsTaken_.empty()) out << "coins taken: " << fmt::format("{}", fmt::join(coinsTaken_, " ")) << "\n";
    // The scores are still -1 before the first observe, hence the max; the cast cuts 12.9 s left
    // to 12.
    out << fmt::format("result: {}, {} {} : {} {}, {} s left, {:.1f} s played, {} shots, {} coins, longest still {:.1f} s, "
                       "longest pause {:.1f} s, {} gap rests\n",
                       resultLine(), near_, std::max(playerScore_, 0), std::max(enemyScore_, 0), far_,
                       static_cast<int>(timeLeft_), played_, shots_, coinsTaken_.size(), longestStill_, longestPause_, gapRests_);
}
