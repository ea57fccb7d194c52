/*
 * Runs the computer opponent in a scene loaded from a JSON fixture and checks which pucks it
 * lists, when it shoots, how a shot is aimed and when it may shoot again. Each test must call
 * start() before the accessors, since no game exists until then. Time passes only when a test
 * steps frames or seconds. One test waits for the AIManager to choose a puck by itself; the timing
 * and aiming tests start a shot directly with enemyBallSelected() and read the puck's public
 * fields.
 */
#include <cmath>
#include <set>

#include "match/ai_manager.h"
#include "match/drag_object.h"
#include "match/manager.h"
#include "match/sling_shot_enemy.h"
#include "match_fixture.h"

namespace {

class Opponent : public ::testing::Test {
protected:
    // May be called again within a test: emplace destroys the earlier game first, so references
    // taken from it must not be used afterwards.
    void start(uint32_t seed = 1) {
        gs::EngineOptions options = gs::test::TestGame::withTestData();
        options.seed = seed;
        game.emplace(options);
        game->loadJson(match_test::fixture("opponent.json").dump());
        game->frames(1);
    }
    AIManager& ai() { return game->component<AIManager>("Opponent"); }
    DragObject& puck(const char* name) { return game->component<DragObject>(std::string("Table/") + name); }
    gs::GameObject& object(const char* path) { return game->get(path); }
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        // A listed puck that no longer exists is kept as "(gone)", so a stale entry makes the
        // comparison fail.
        for (const auto& p : ai().EnemySidePucks) names.push_back(p ? p->name() : "(gone)");
        return names;
    }
    // Starts a shot and runs frames until its impulse; returns the changes of
    // `distanceCoverd` seen on the way, one a step.
    int stepsUntilShot(DragObject& shooter, double& seconds) {
        int changes = 0;
        float last = shooter.distanceCoverd;
        const double from = game->time();
        shooter.enemyBallSelected();
        // Counts a step taken inside the call itself, before a frame has run. Two steps within one
        // frame would count as one.
        if (shooter.distanceCoverd != last) ++changes;
        last = shooter.distanceCoverd;
        // The ten-second cap ends the loop if the impulse never comes; the time returned is then
        // far from what the caller expects.
        while (!shooter.forceAdded && game->time() - from < 10.0) {
            game->frames(1);
            if (shooter.distanceCoverd != last) ++changes;
            last = shooter.distanceCoverd;
        }
        seconds = game->time() - from;
        return changes;
    }

    std::optional<gs::test::TestGame> game;
};

TEST_F(Opponent, ListsEachPuckInItsHalfOnceAndUnlistsByName) {
    start();
    game->frames(2);
    EXPECT_EQ(listed(), (std::vector<std::string>{"OpponentPuck", "PlayerPuck"}));
    gs::GameObject& opponentPuck = object("Table/OpponentPuck");
    // The puck is already listed, so a second entry event must not add it again.
    ai().onTriggerEnter(opponentPuck);
    ai().onTriggerEnter(object("Target0"));  // not a puck
    EXPECT_EQ(listed(), (std::vector<std::string>{"OpponentPuck", "PlayerPuck"}));

    // A different object of the same name leaving takes the listed one off.
    gs::GameObject* namesake = game->world().createObject("OpponentPuck");
    namesake->setTag("token");
    ai().onTriggerExit(*namesake);
    EXPECT_EQ(listed(), (std::vector<std::string>{"PlayerPuck"}));
    ai().onTriggerExit(object("Target0"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"PlayerPuck"}));
}

TEST_F(Opponent, FirstShotComesGameDelayAfterTheClockStarts) {
    start();
    game->seconds(3);  // pucks listed, clock stopped: nothing happens
    EXPECT_EQ(puck("OpponentPuck").speed, 0.0f);
    EXPECT_EQ(puck("PlayerPuck").speed, 0.0f);
    EXPECT_TRUE(ai().puckSeleted);

    Manager::instance(game->world())->runTime = true;
    const double clockStart = game->time();
    // Either puck may be chosen, so a speed on one of them marks the start of the shot. The cap
    // stops an endless wait.
    while (puck("OpponentPuck").speed == 0.0f && puck("PlayerPuck").speed == 0.0f && game->time() - clockStart < 5.0)
        game->frames(1);
    EXPECT_NEAR(game->time() - clockStart, 2.0, 0.05);
    EXPECT_TRUE(ai().puckSeleted);
}

TEST_F(Opponent, AShotTakesTimeStepsPerPhaseAndFliesAtTheTarget) {
    // Both cases come to two steps for each unit of pace, a tenth of a second apart: 20 steps in 2
    // s, 10 steps in 1 s. The last number matches one phase whose steps cover growing fractions:
    // for pace 5, 1 x 0.8 x 0.6 x 0.4 x 0.2 = 0.0384, rounded up.
    struct Case {
        float pace;
        int steps;
        double seconds;
        float leftOfTheWay;  // the product of (1 - fraction) over the steps
    };
    for (const Case c : {Case{10.0f, 20, 2.0, 0.00037f}, Case{5.0f, 10, 1.0, 0.0385f}}) {
        SCOPED_TRACE(c.pace);
        start();
        DragObject& shooter = puck("OpponentPuck");
        shooter.time = c.pace;
        const glm::vec3 startPosition = shooter.transform().localPosition();
        double seconds = 0;
        EXPECT_EQ(stepsUntilShot(shooter, seconds), c.steps);
        EXPECT_NEAR(seconds, c.seconds, 0.05);

        // On the shooting row, within a small fraction of the distance it started at.
        const glm::vec3 at = shooter.transform().localPosition();
        EXPECT_NEAR(at.y, 5.0f, c.leftOfTheWay * std::abs(5.0f - startPosition.y) + 1e-5f);
        EXPECT_GE(at.x, -2.0f);
        EXPECT_LE(at.x, 2.0f);
        EXPECT_EQ(at.z, 0.0f);

        ASSERT_TRUE(shooter.target);
        // Taken before more frames run, because the flying puck changes its own position.
        const glm::vec3 toTarget = glm::normalize(shooter.target->transform().position() - shooter.transform().position());
        // The puck shoots along its negative up axis. The dot product is the cosine of the angle,
        // so this allows about 2.6 degrees, and the 0.99 below about 8.
        EXPECT_NEAR(glm::dot(-shooter.transform().up(), toTarget), 1.0f, 1e-3f);
        game->frames(2);
        const glm::vec3 velocity = shooter.rb2d->getVelocity();
        EXPECT_GT(glm::dot(glm::normalize(velocity), toTarget), 0.99f);
        EXPECT_FALSE(object("Table/OpponentPuck/Indicator0").activeSelf());
        EXPECT_EQ(SlingShotEnemy::instance(game->world())->ObjectHolder.get(), game->find("FarRest"));
    }
}

TEST_F(Opponent, DuringTheAimTheFarBandHoldsThePuckAndItsIndicatorShows) {
    struct Case {
        const char* puck;
        const char* shown;
        const char* hidden;
    };
    for (const Case c : {Case{"OpponentPuck", "Indicator0", "Indicator1"}, Case{"PlayerPuck", "Indicator1", "Indicator0"}}) {
        SCOPED_TRACE(c.puck);
        start();
        DragObject& shooter = puck(c.puck);
        shooter.enemyBallSelected();
        // Has to fall before the impulse, because after it the band holds FarRest again and the
        // indicator is hidden.
        game->seconds(1.5);
        EXPECT_EQ(SlingShotEnemy::instance(game->world())->ObjectHolder.get(), &shooter.gameObject());
        EXPECT_TRUE(object((std::string("Table/") + c.puck + "/" + c.shown).c_str()).activeSelf());
        EXPECT_FALSE(object((std::string("Table/") + c.puck + "/" + c.hidden).c_str()).activeSelf());
    }
}

TEST_F(Opponent, ThePauseAfterAShotFreesTheOpponent) {
    start();
    DragObject& shooter = puck("OpponentPuck");
    // At two steps of 0.1 s for each unit of pace the impulse comes after 0.2 s, just before the
    // first check at 0.25 s.
    shooter.time = 1.0f;
    ai().puckSeleted = true;
    shooter.enemyBallSelected();
    shooter.enemyBallSelected();  // a second start replaces the first
    // Two routines here would mean that the first shot still runs beside the second.
    EXPECT_EQ(game->world().scheduler().runningRoutines(), 1u);
    game->seconds(0.25);
    EXPECT_TRUE(shooter.forceAdded);
    EXPECT_TRUE(ai().puckSeleted);
    game->seconds(1.0);
    EXPECT_FALSE(ai().puckSeleted);
}

TEST_F(Opponent, TheLastTargetIsNeverAimedAt) {
    start();
    DragObject& shooter = puck("OpponentPuck");
    shooter.time = 1.0f;
    std::set<std::string> aimedAt;
    for (int shot = 0; shot < 30; ++shot) {
        shooter.enemyBallSelected();
        // Stops short of the impulse at 0.2 s, with a target already chosen; the next call
        // replaces the unfinished shot.
        game->seconds(0.15);
        ASSERT_TRUE(shooter.target);
        aimedAt.insert(shooter.target->name());
    }
    // Comparing the whole set also fails if one of the permitted targets is never drawn.
    EXPECT_EQ(aimedAt, (std::set<std::string>{"Target0", "Target1"}));
}

}  // namespace
