// The opponent search and the computer opponent's shots on the real arcade scene.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "match/ai_manager.h"
#include "platform/audio/audio_source.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;

constexpr int kFirstNormalLevel = 2;
constexpr int kFifthNormalLevel = 8;  // three aim targets
const char* const kEnemyPucks[] = {"EnemyPuck1", "EnemyPuck2", "EnemyPuck3"};

// The waits bracket each moment from both sides: 5.9 s and 6.1 s around the reveal, then 7.9 s and
// 8.1 s around the start of the clock. A change in either delay by more than about 0.1 s fails
// here.
TEST(ArcadeSearch, RevealsTheOpponentAfterSixSecondsAndStartsTheClockTwoLater) {
    ArcadeTable table({{"levelNum", kFirstNormalLevel}, {"currentLevel", 3}});
    Manager& manager = table.manager();
    gs::AudioSource& wheel = table.game().component<gs::AudioSource>("Canvas/SearchPanel");
    const std::string enemyName = "Canvas/TopGameplay/EnemySide/Name";

    table.game().seconds(5.9);
    EXPECT_TRUE(wheel.isPlaying());
    EXPECT_TRUE(table.shown("Canvas/SearchPanel/Spinner"));
    EXPECT_FALSE(table.shown("Canvas/SearchPanel/EnemySlot/Avatar"));
    // The badge shows one more than the stored currentLevel, so 3 reads "4".
    EXPECT_EQ(table.text("Canvas/TopGameplay/PlayerSide/LevelBadge/Level"), "4");

    table.game().seconds(0.2);
    EXPECT_FALSE(wheel.isPlaying());
    EXPECT_FALSE(table.shown("Canvas/SearchPanel/Spinner"));
    EXPECT_TRUE(table.shown("Canvas/SearchPanel/EnemySlot/Avatar"));
    // The name is drawn from a pool, so the test accepts any member of it and then requires the
    // other labels to agree with the one drawn.
    const std::set<std::string> drawable = {"Mia", "Leo", "Zara", "Kai", "Nora", "Finn", "Ivy", "Omar", "Lena", "Theo", "Ruby"};
    EXPECT_TRUE(drawable.count(table.text(enemyName))) << table.text(enemyName);
    EXPECT_EQ(table.text("Canvas/WinPanel/Card/Versus/EnemyName"), table.text(enemyName));
    EXPECT_EQ(table.text("Canvas/TopGameplay/EnemySide/LevelBadge/Level"), std::to_string(manager.EnemyLevel));
    EXPECT_FALSE(manager.runTime);
    EXPECT_EQ(table.text("Canvas/TopBar/Clock/Timer"), "90");

    table.game().seconds(1.8);
    EXPECT_TRUE(table.shown("Canvas/SearchPanel"));
    table.game().seconds(0.2);
    EXPECT_FALSE(table.shown("Canvas/SearchPanel"));
    EXPECT_TRUE(manager.runTime);
    // About 0.1 s of the 90 has run by now, which shows that the clock counts down and is not
    // merely flagged as running.
    EXPECT_LT(manager.time, 90.0f);
}

// A stored "sfx" of 1 means effects are off. The run goes past the whole 8 s search, so a wheel
// sound at any point of it would be counted, and the clock must still start without it.
TEST(ArcadeSearch, WithEffectsOffTheWheelIsNeverHeard) {
    ArcadeTable table({{"levelNum", kFirstNormalLevel}, {"sfx", 1}});
    table.game().seconds(8.1);
    EXPECT_EQ(table.game().timesHeard("wheel"), 0);
    EXPECT_TRUE(table.manager().runTime);
}

// Game time of the first frame at which `moved` holds, or a negative value.
template <class Condition> double firstTime(ArcadeTable& table, double until, Condition moved) {
    // The limit is a point in game time, not a duration, so later calls in a test pass larger
    // values. A frame is played before each check, which makes the answer exact to one frame.
    while (table.game().time() < until) {
        table.game().frames(1);
        if (moved()) return table.game().time();
    }
    // A negative time lies far from any expected moment, so a condition that never held fails the
    // comparison that follows.
    return -1.0;
}

// Steps of 0.1 s per phase, counted as the shot routine counts them, in single precision.
int phaseSteps(float pace) {
    int steps = 0;
    // Rounding decides the count, so the type matters. With a pace of 10, ten single-precision
    // steps of 0.1 add up to just over 1 and give 10, while in double precision they stay just
    // under 1 and an eleventh would be counted.
    for (float covered = 0.0f; covered < 1.0f; covered += 1.0f / pace) ++steps;
    return steps;
}

TEST(ArcadeOpponent, FirstShotStartsGameDelayAfterTheClockAndFliesTwoPhasesLater) {
    ArcadeTable table({{"levelNum", kFirstNormalLevel}});
    const AIManager& opponent = *table.game().world().findObjectOfType<AIManager>();
    // Taken before the search runs, so the later comparison covers the search and the waiting time
    // together.
    std::vector<glm::vec3> start;
    for (const char* name : kEnemyPucks) start.push_back(table.position(name));
    const double clockStarts = firstTime(table, 9.0, [&] { return table.manager().runTime; });
    DragObject* shooter = nullptr;
    // A puck's speed rising above zero marks the start of its shot. The lambda also remembers
    // which puck it was, because the opponent may choose any of the three.
    const double begins = firstTime(table, 14.0, [&] {
        for (const char* name : kEnemyPucks)
            if (table.puck(name).speed > 0.0f) shooter = &table.puck(name);
        return shooter != nullptr;
    });
    EXPECT_NEAR(clockStarts, 8.0, 0.05) << "after the search";
    EXPECT_NEAR(begins - clockStarts, opponent.gameDelay, 0.05) << "gameDelay";
    for (size_t i = 0; i < start.size(); ++i)
        EXPECT_LT(glm::length(table.position(kEnemyPucks[i]) - start[i]), 1e-4f) << "nothing moved before";
    ASSERT_TRUE(shooter);
    const double flies = firstTime(table, 16.0, [&] { return shooter->forceAdded; });
    // Both phases take the same number of steps: at a pace of 10 that is 2 * 10 * 0.1 = 2 s
    // between the start and the push.
    EXPECT_NEAR(flies - begins, 2 * phaseSteps(shooter->time) * 0.1, 0.05) << "steps of 0.1 s to the row, as many to aim";
    EXPECT_NEAR(shooter->transform().localPosition().y, shooter->enemySlingShotPosition, 0.05f) << "on the shooting row";
    // The push shows up as velocity only once physics has stepped, hence the two frames before
    // reading it.
    table.game().frames(2);
    EXPECT_GT(glm::length(shooter->rb2d->getVelocity()), 1.0f);
}

TEST(ArcadeOpponent, AimsOnlyAtItsFirstTwoTargets) {
    ArcadeTable table({{"levelNum", kFifthNormalLevel}});
    const std::vector<gs::Ref<gs::GameObject>>& targets = table.puck("EnemyPuck1").AiRefs;
    ASSERT_EQ(targets.size(), 3u);
    std::set<std::string> aimedAt;
    // Targets are sampled after every frame on every DragObject, since one may be set only for
    // part of a shot. A minute of play gives both permitted targets time to come up.
    while (table.game().time() < 60.0) {
        table.game().frames(1);
        for (DragObject* d : table.game().world().findObjectsOfType<DragObject>())
            if (d->target) aimedAt.insert(d->target->name());
    }
    // Targets are compared by name, so this check needs the three of them to be named differently.
    EXPECT_TRUE(aimedAt.count(targets[0]->name()) && aimedAt.count(targets[1]->name()));
    EXPECT_FALSE(aimedAt.count(targets[2]->name())) << "the last target is never drawn";
}

}  // namespace
