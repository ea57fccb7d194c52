/*
 * Drives a single puck through presses, drags, releases and zone events on a small fixture table
 * and checks its position, score, sounds and flags. Pointer events pass through the camera and the
 * input system and take effect in the next frame, while band contacts and zone events are handed
 * straight to the puck's callbacks. A press, a band contact, a move and a release, in that order,
 * make a shot; without the contact the release puts the puck back. The score lives in the world's
 * Manager, so tests with several cases rebuild the game or reset the shared state themselves.
 */
#include <cmath>

#include "match/drag_object.h"
#include "match/manager.h"
#include "match/sling_shot_manager.h"
#include "match_fixture.h"
#include "platform/camera/camera.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"

namespace {

using gs::PointerPhase;

// One puck on a table with both half volumes, the near band's shape and a
// coin, driven through the ordinary pointer path.
class Table : public ::testing::Test {
protected:
    Table() { restart(); }
    void restart() {
        // The old game must be gone before the new one is made: the argument of emplace is built
        // first, so without this both would exist for a moment.
        game.reset();
        game.emplace(gs::test::TestGame::withTestData());
        game->loadJson(match_test::fixture("table.json").dump());
        game->frames(2);
    }
    // Looked up on each call, so it stays right after restart(), which invalidates references
    // taken earlier.
    DragObject& puck() { return game->component<DragObject>("Puck"); }
    Manager& manager() { return *Manager::instance(game->world()); }
    glm::vec3 position() { return game->get("Puck").transform().position(); }
    // Takes table coordinates and converts them to the screen position that a real pointer would
    // report. The frame at the end makes the puck react before the caller checks anything.
    void pointer(PointerPhase phase, glm::vec2 world) {
        const glm::vec3 screen = gs::Camera::main(game->world())->worldToScreen(glm::vec3(world, 0.0f));
        game->input().injectPointer(0, phase, glm::vec2(screen));
        game->frames(1);
    }
    // Aims at where the puck is now, so a press also works after a shot or a move.
    void pressPuck() { pointer(PointerPhase::Down, glm::vec2(position())); }
    // The band contact itself comes from physics; here it is handed over directly.
    void touchBand() { puck().onCollisionEnter(game->get("BandShape")); }
    bool dotsShown() { return game->get("Aimer/Dot0").activeSelf(); }

    // Optional so that restart() can destroy the game and build a new one within a test.
    std::optional<gs::test::TestGame> game;
};

TEST_F(Table, AReleaseWithoutTheBandPutsThePuckBackUnshot) {
    pressPuck();
    EXPECT_TRUE(dotsShown());
    // Without band contact the puck follows the pointer in both axes; during a pull it follows in
    // y only.
    pointer(PointerPhase::Move, {1.0f, -5.0f});
    EXPECT_NEAR(position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(position().y, -5.0f, 1e-3f);
    EXPECT_FALSE(game->get("Hint").activeSelf());
    pointer(PointerPhase::Up, {1.0f, -5.0f});
    EXPECT_NEAR(position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(position().y, -6.0f, 1e-4f);
    game->frames(2);
    EXPECT_EQ(glm::length(puck().rb2d->getVelocity()), 0.0f);
    EXPECT_TRUE(game->clipsHeard().empty());
    // The dots are hidden by a delayed reset about a second after the release, not by the release
    // itself.
    game->seconds(1.05);
    EXPECT_FALSE(dotsShown());
}

TEST_F(Table, AFreeDragStaysInsideTheLimits) {
    // The limits are -3 to 3 in x and -7 to -2 in y. A pointer at (5, -1) is held at (3, -2), and
    // (-1, -4) passes unchanged.
    const std::pair<glm::vec2, glm::vec2> cases[] = {{{5, -1}, {3, -2}}, {{-5, -9}, {-3, -7}}, {{-1, -4}, {-1, -4}}};
    pressPuck();
    for (const auto& [pointerAt, expected] : cases) {
        pointer(PointerPhase::Move, pointerAt);
        EXPECT_NEAR(position().x, expected.x, 1e-3f);
        EXPECT_NEAR(position().y, expected.y, 1e-3f);
    }
}

TEST_F(Table, APullFollowsThePointerInYOnlyAndAnOpponentPuckKeepsAboveItsLimit) {
    const std::pair<bool, float> cases[] = {{false, -7.0f}, {true, -6.8f}};
    for (const auto& [opponentOwned, lowest] : cases) {
        SCOPED_TRACE(opponentOwned);
        puck().enemy = opponentOwned;
        pressPuck();
        touchBand();
        // The pointer is moved sideways on purpose: x must stay 0 although the pointer is at 2.
        pointer(PointerPhase::Move, {2.0f, -5.0f});
        EXPECT_NEAR(position().x, 0.0f, 1e-3f);
        EXPECT_NEAR(position().y, -5.0f, 1e-3f);
        EXPECT_EQ(SlingShotManager::instance(game->world())->ObjectHolder.get(), &puck().gameObject());
        EXPECT_EQ(game->get("Puck/Indicator0").activeSelf(), !opponentOwned);
        EXPECT_EQ(game->get("Puck/Indicator1").activeSelf(), opponentOwned);
        pointer(PointerPhase::Move, {2.0f, -9.0f});
        EXPECT_NEAR(position().y, lowest, 1e-3f);
        // Ending the contact first turns the release into a put-back, so the second case starts
        // with an unshot puck.
        puck().onCollisionExit(game->get("BandShape"));
        pointer(PointerPhase::Up, {0.0f, -9.0f});
        game->frames(1);
    }
}

TEST_F(Table, AShotIsTheSameForAShortAndALongPull) {
    std::vector<glm::vec3> velocities;
    // From the rest position at -6 one pull ends 1.5 higher and the other 0.9 lower, yet both must
    // give the same force and speed.
    for (float pullTo : {-4.5f, -6.9f}) {
        // The first shot has moved the puck, so each round starts again from the same place and at
        // rest; otherwise leftover speed would spoil the comparison.
        game->get("Puck").transform().setPosition({0, -6, 0});
        puck().rb2d->setVelocity(glm::vec3(0.0f));
        game->frames(1);
        pressPuck();
        touchBand();
        pointer(PointerPhase::Move, {0.0f, pullTo});
        pointer(PointerPhase::Up, {0.0f, pullTo});
        EXPECT_FLOAT_EQ(puck().hittedForce, 10.0f);
        EXPECT_FALSE(puck().slingBound);
        velocities.push_back(puck().rb2d->getVelocity());
        // Stops the puck once its speed is recorded, so it does not fly on into the next round.
        puck().rb2d->setVelocity(glm::vec3(0.0f));
        game->frames(1);
    }
    EXPECT_GT(velocities[0].y, 9.0f);
    EXPECT_NEAR(velocities[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(velocities[0].y, velocities[1].y, 1e-4f);
    EXPECT_EQ(game->clipsHeard(), (std::vector<std::string>{"whoosh", "whoosh"}));
}

TEST_F(Table, MovingThePointerRightWhilePullingTurnsTheAimRight) {
    pressPuck();
    touchBand();
    // Sets the pointer's starting point, so the next event differs from it by exactly 80 pixels to
    // the right.
    pointer(PointerPhase::Move, {0.0f, -5.0f});
    const glm::vec3 screen = gs::Camera::main(game->world())->worldToScreen(glm::vec3(0.0f, -5.0f, 0.0f));
    // The reading is 80 / 720 * 18 = 2.
    game->input().injectPointer(0, PointerPhase::Move, glm::vec2(screen) + glm::vec2(80.0f, 0.0f));  // "Mouse X" reads 2 (18 across 720)
    game->frames(1);
    const glm::vec3 up = game->get("Puck").transform().up();
    // A reading of 2 turns the puck by 10 degrees, so 5 degrees per unit; the long factor converts
    // degrees to radians.
    EXPECT_NEAR(up.x, std::sin(10.0f * 0.0174532924f), 1e-4f);
    // The sine of 170 degrees is the same as that of 10, so this rules out a puck turned almost
    // upside down.
    EXPECT_GT(up.y, 0.0f);
}

TEST_F(Table, ACoinIsCreditedAtOnceUnlessABonusPuckIsBeingDragged) {
    for (bool bonus : {false, true}) {
        SCOPED_TRACE(bonus);
        restart();
        // Has to follow restart(), which brings a new Manager.
        manager().bonus = bonus;
        pressPuck();
        pointer(PointerPhase::Move, {3.0f, -7.0f});
        game->frames(2);
        EXPECT_EQ(game->prefs().getInt("totalCoins"), bonus ? 0 : 1);
        EXPECT_EQ(manager().coinsCollected, bonus ? 0 : 1);
        // An uncredited coin must also stay on the table, so it can still be collected later.
        EXPECT_EQ(game->find("Coin") == nullptr, !bonus);
        EXPECT_EQ(game->clipsHeard(), bonus ? std::vector<std::string>{} : std::vector<std::string>{"coin"});
    }
}

// The latch counts each arrival in a half once, and not while both volumes are touched.
TEST_F(Table, ArrivalsInAHalfCountOnceForTheOwner) {
    enum Event { Stay, Exit };
    struct Step {
        Event event;
        const char* zone;
        // Scores expected right after the step, not the change it makes.
        int player, enemy;
    };
    struct Case {
        bool opponentOwned;
        std::vector<Step> steps;
    };
    // The player's puck gains a piece on reaching the far half, keeps it while the near half is
    // touched as well, and loses it only after leaving the far half. The opponent's puck mirrors
    // this: it counts for the opponent in the near half and stops counting in the far one.
    const Case cases[] = {
        {false,
         {{Exit, "NearHalf", 0, 0}, {Stay, "FarHalf", 1, 0}, {Stay, "FarHalf", 1, 0}, {Stay, "NearHalf", 1, 0},
          {Exit, "FarHalf", 1, 0}, {Stay, "NearHalf", 0, 0}, {Stay, "NearHalf", 0, 0}}},
        {true,
         {{Exit, "NearHalf", 0, 0}, {Stay, "FarHalf", 0, 0}, {Exit, "FarHalf", 0, 0}, {Stay, "NearHalf", 0, 1},
          {Stay, "NearHalf", 0, 1}, {Exit, "NearHalf", 0, 1}, {Stay, "FarHalf", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opponentOwned);
        DragObject& p = puck();
        p.enemy = c.opponentOwned;
        // Both cases use the same puck, so its flags and the scores are set back by hand. No frame
        // is played between the steps, so only the listed events can change them.
        p.inPlayer = false;
        p.inEnemy = true;
        p.playerScoreAdded = false;
        p.enemyScoreAdded = true;  // counted in the near half when the match began
        manager().currentScorePlayer = manager().currentEnemyScore = 0;
        for (const Step& step : c.steps) {
            if (step.event == Stay)
                p.onTriggerStay(game->get(step.zone));
            else
                p.onTriggerExit(game->get(step.zone));
            EXPECT_EQ(manager().currentScorePlayer, step.player) << step.zone;
            EXPECT_EQ(manager().currentEnemyScore, step.enemy) << step.zone;
        }
    }
}

TEST_F(Table, HalvesDecideWhetherThePuckMayBeDragged) {
    struct Case {
        bool bonus;
        const char* zone;
        bool enter;
        bool before, after;
    };
    // In a bonus level entering the near half does not give the puck back to the player, but
    // leaving the far half does in either kind of level.
    const Case cases[] = {
        {false, "FarHalf", true, true, false}, {false, "NearHalf", true, false, true}, {false, "FarHalf", false, false, true},
        {true, "NearHalf", true, false, false}, {true, "FarHalf", false, false, true},
    };
    for (const Case& c : cases) {
        manager().bonus = c.bonus;
        puck().dragAble = c.before;
        if (c.enter)
            puck().onTriggerEnter(game->get(c.zone));
        else
            puck().onTriggerExit(game->get(c.zone));
        EXPECT_EQ(puck().dragAble, c.after) << c.zone << (c.bonus ? " in a bonus level" : "");
    }
    // Of the five cases only the first enters the far half, so one sound is expected in total.
    EXPECT_EQ(game->clipsHeard(), std::vector<std::string>{"opponentside"});
}

TEST_F(Table, InABonusLevelEachPuckIsReleasedOnceAndCountsLater) {
    manager().bonus = true;
    pressPuck();
    EXPECT_TRUE(puck().draggingg);
    pointer(PointerPhase::Move, {1.0f, -5.0f});
    pointer(PointerPhase::Up, {1.0f, -5.0f});  // no band contact: not even shot
    EXPECT_TRUE(puck().played);
    // Together with the next wait this brackets the delay of 1.5 s: nothing at 1.4 s, counted by
    // 1.6 s.
    game->seconds(1.4);
    EXPECT_EQ(manager().currentScorePlayer, 0);
    game->seconds(0.2);
    EXPECT_EQ(manager().currentScorePlayer, 1);

    pressPuck();
    pointer(PointerPhase::Move, {2.0f, -4.0f});
    EXPECT_NEAR(position().x, 0.0f, 1e-4f);  // used up: it no longer follows
    pointer(PointerPhase::Up, {2.0f, -4.0f});
    // Longer than the counting delay, so a second count from the used-up puck would have shown by
    // now.
    game->seconds(2);
    EXPECT_EQ(manager().currentScorePlayer, 1);
    puck().onTriggerStay(game->get("FarHalf"));  // a bonus level counts nothing in the far half
    EXPECT_EQ(manager().currentScorePlayer, 1);
}

TEST_F(Table, PucksFreezeSoonAfterAMatchEndsByScoreOrTimeOverButNotWhileTheClockWaits) {
    struct Case {
        bool gameOver, timeOver;
        bool frozen;
    };
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.gameOver << c.timeOver);
        restart();
        // The clock stands still in all three cases, so the last one shows that this alone does
        // not freeze a puck.
        manager().runTime = false;
        manager().gameOver = c.gameOver;
        manager().timeOver = c.timeOver;
        // Freezing must come after 0.25 s and by 0.35 s, so the delay itself is tested too.
        game->seconds(0.25);
        EXPECT_FALSE(puck().rb2d->isKinematic);
        game->seconds(0.1);
        EXPECT_EQ(puck().rb2d->isKinematic, c.frozen);
    }
}

TEST_F(Table, APressSoonAfterAReleaseLosesItsDotsToTheEarlierReset) {
    pressPuck();
    pointer(PointerPhase::Up, glm::vec2(position()));
    game->seconds(0.5);
    pressPuck();
    EXPECT_TRUE(dotsShown());
    // The first release is now a little over a second old, so its reset comes due although the
    // second press is only about half a second old. It clears the dots and hands ObjectHolder back
    // to "Rest".
    game->seconds(0.55);
    EXPECT_FALSE(dotsShown());
    EXPECT_EQ(SlingShotManager::instance(game->world())->ObjectHolder.get(), game->find("Rest"));
}

TEST_F(Table, PuckMaterialAndDragAreSetAtStart) {
    EXPECT_FLOAT_EQ(game->component<gs::SphereCollider>("Puck").bounciness, 0.6f);
    EXPECT_FLOAT_EQ(puck().rb2d->drag, 1.23f);
    // scanPos holds the puck's position at the start of the scene.
    EXPECT_EQ(puck().scanPos, glm::vec3(0, -6, 0));
}

}  // namespace
