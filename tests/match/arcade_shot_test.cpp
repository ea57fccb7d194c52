// Shots on the real arcade table, played with the pointer.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;

constexpr float kWallY = -0.85f;
constexpr float kPuckRadius = 0.42f;
constexpr int kSecondTutorial = 1;  // two pieces to win, the clock runs at once
constexpr int kFirstNormalLevel = 2;
constexpr int kSecondNormalLevel = 3;  // three pieces to win: one is not the end
constexpr int kFirstBonusLevel = 4;
constexpr double kSearchSeconds = 8.0;

// The bar's fill is a share from 0 to 1 of the pieces needed to win.
float fill(ArcadeTable& table, const std::string& bar) { return table.game().component<gs::Image>(bar).fillAmount; }

TEST(ArcadeShot, APullAndReleaseFliesThroughTheGapAndScoresOnce) {
    for (const char* puck : {"PlayerPuck1", "PlayerPuck2"}) {
        SCOPED_TRACE(puck);
        ArcadeTable table({{"levelNum", kSecondTutorial}});
        table.shoot(puck);
        EXPECT_EQ(table.game().timesHeard("whoosh"), 1);
        // The highest score is kept for every frame because the final value alone would hide a
        // piece counted twice and then taken back.
        int highest = 0;
        for (int frame = 0; frame < 180; ++frame) {
            table.game().frames(1);
            highest = std::max(highest, table.manager().currentScorePlayer);
        }
        // The bound is -0.85 + 0.42 = -0.43, so the puck's lower edge has cleared the wall's line
        // too.
        EXPECT_GT(table.position(puck).y, kWallY + kPuckRadius) << "the puck lies in the far half";
        EXPECT_EQ(highest, 1) << "one arrival, one piece";
        EXPECT_EQ(table.manager().currentScorePlayer, 1);
        EXPECT_EQ(table.text("Canvas/TopGameplay/PlayerSide/ScoreNumber"), "1");
        // One piece of the two needed fills half of the bar.
        EXPECT_FLOAT_EQ(fill(table, "Canvas/TopGameplay/PlayerSide/ScoreBack/Fill"), 0.5f);
        EXPECT_EQ(table.game().timesHeard("opponentside"), 1);
        EXPECT_FALSE(table.puck(puck).dragAble) << "the far half is the opponent's to play";
        EXPECT_TRUE(table.manager().runTime) << "one piece of two does not end the match";
    }
}

// Between frames the band's shape pushes a pulled puck out, by more the more
// physics steps a frame holds; the shot and its aim line start from the band's
// face above where the hand holds the puck, at any frame rate.
TEST(ArcadeShot, APullIsLetGoFromTheBandsFaceAboveTheHand) {
    // With the face at -6.3 and a radius of 0.42, the launch point is at y -5.88, which is 0.92
    // above the hand at -6.8.
    constexpr float kBandFace = -6.3f;
    ArcadeTable table({{"levelNum", kFirstBonusLevel}});
    table.press("PlayerPuck3");
    const float x = table.position("PlayerPuck3").x;
    // Dragging straight down from the puck's own x keeps the aim vertical, so the launch point
    // must keep that x.
    table.dragTo({x, -6.8f});
    DragObject& puck = table.puck("PlayerPuck3");
    ASSERT_TRUE(puck.slingBound);
    EXPECT_NEAR(puck.heldAt.y, -6.8f, 1e-3f);
    EXPECT_NEAR(puck.launchPoint().y, kBandFace + kPuckRadius, 1e-3f);
    EXPECT_NEAR(puck.launchPoint().x, x, 1e-3f);
    table.release();
    const float y = table.position("PlayerPuck3").y;
    EXPECT_GE(y, kBandFace + kPuckRadius) << "left from the face";
    // The release already plays a frame, so the puck may have moved on from -5.88, but not beyond
    // -5.38.
    EXPECT_LT(y, kBandFace + kPuckRadius + 0.5f) << "one frame of flight";
}

TEST(ArcadeShot, AReleaseWithoutTheBandPutsThePuckBackUnshot) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> path;
        // Guards the cases themselves: without it, the second path could miss the band and quietly
        // repeat the first.
        bool pulls;  // the path touches the band on the way
    };
    const Case cases[] = {
        {"never touched the band", {{-2.5f, -4.5f}}, false},
        {"pulled, then pushed off the band again", {{-1.6f, -6.5f}, {-1.6f, -4.5f}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArcadeTable table({{"levelNum", kSecondTutorial}});
        const glm::vec3 start = table.position("PlayerPuck1");
        table.press("PlayerPuck1");
        bool pulled = false;
        for (const glm::vec2& point : c.path) {
            table.dragTo(point);
            // Collected along the path, because slingBound is false again by the time the second
            // path ends.
            pulled = pulled || table.puck("PlayerPuck1").slingBound;
        }
        EXPECT_EQ(pulled, c.pulls);
        EXPECT_FALSE(table.puck("PlayerPuck1").slingBound);
        table.release();
        EXPECT_NEAR(table.position("PlayerPuck1").x, start.x, 1e-4f);
        EXPECT_NEAR(table.position("PlayerPuck1").y, start.y, 1e-4f);
        // A wrongly given impulse would not show in the position right after the release, so the
        // puck gets a second in which to drift.
        table.game().seconds(1.0);
        EXPECT_NEAR(table.position("PlayerPuck1").y, start.y, 1e-3f) << "no impulse was given";
        EXPECT_EQ(table.game().timesHeard("whoosh"), 0);
        EXPECT_EQ(table.manager().currentScorePlayer, 0);
    }
}

TEST(ArcadeShot, AnOpponentPuckPulledInTheNearHalfStaysAboveItsLowestPoint) {
    struct Case {
        const char* puck;
        float lowest;  // minYpos is -7.0
    };
    const Case cases[] = {{"PlayerPuck1", -7.0f}, {"EnemyPuck1", -6.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.puck);
        ArcadeTable table({{"levelNum", kSecondTutorial}});
        table.place("EnemyPuck1", {0.0f, -3.0f});  // sent over by the opponent
        // A few frames let the half volumes notice the moved puck and make it draggable, which the
        // press depends on.
        table.game().frames(3);
        ASSERT_TRUE(table.puck(c.puck).dragAble);
        table.press(c.puck);
        const float x = table.position(c.puck).x;
        float deepest = 0.0f;
        // The pointer ends at about -7.6, below both limits, so the puck's own limit decides the
        // deepest point and not the end of the drag.
        for (float y = -5.0f; y >= -7.6f; y -= 0.05f) {
            table.dragTo({x, y});
            deepest = std::min(deepest, table.position(c.puck).y);
        }
        EXPECT_TRUE(table.puck(c.puck).slingBound);
        EXPECT_NEAR(deepest, c.lowest, 1e-3f);
        table.release();
    }
}

TEST(ArcadeShot, APuckPushedIntoABandShapeComesBackOntoTheTable) {
    // The corners beside the bands, where the frame and a shape could wedge a puck, and the middle.
    const glm::vec2 cases[] = {{3.7f, -6.7f}, {-3.85f, -6.7f}, {0.0f, -6.9f}, {3.7f, 4.9f}, {-3.85f, 5.0f}};
    for (const glm::vec2& at : cases) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        ArcadeTable table({{"levelNum", kSecondTutorial}});
        table.place("PlayerPuck1", at);
        // Each start lies beyond a band's edge: -6.7 is below the near edge at -6.3, and 4.9 is
        // above the far one at 4.6. Half a second is what physics gets to push the puck out.
        table.game().seconds(0.5);
        // The edge, the radius and a tolerance of 0.02 give the bounds: above -5.90 at the near
        // band, below 4.20 at the far one.
        const float y = table.position("PlayerPuck1").y;
        if (at.y < 0.0f)
            EXPECT_GT(y, -6.3f + kPuckRadius - 0.02f) << "resting on the near band's edge";
        else
            EXPECT_LT(y, 4.6f - kPuckRadius + 0.02f) << "resting on the far band's edge";
    }
}

TEST(ArcadeShot, EachCoinIsCreditedTheMomentItIsPickedUp) {
    ArcadeTable table({{"levelNum", kFirstBonusLevel}, {"totalCoins", 100}});
    // A coin that has been picked up can no longer be found by name, so the coins still found tell
    // how many were taken without asking the score.
    const auto coinsLeft = [&] {
        int count = 0;
        for (int i = 0; i < 10; ++i) count += table.game().find("BonusRound1/Coin" + std::to_string(i)) != nullptr;
        return count;
    };
    const int onTable = coinsLeft();
    table.shoot("PlayerPuck5", {0.0f, 1.2f});
    // The other pucks played once end the round 1.5 s + 2 s later.
    for (const char* puck : {"PlayerPuck1", "PlayerPuck2", "PlayerPuck3", "PlayerPuck4"}) {
        // In a bonus level a press and release without any pull uses the puck up, so these four
        // need no shot.
        table.press(puck);
        table.release();
    }
    while (!table.shown("Canvas/BonusPanel") && table.game().time() < 10.0) {
        table.game().frames(1);
        // Counted anew after each frame, so a credit, count or sound that lags by even one frame
        // fails. After three coins the purse must hold 103, with 3 collected and 3 sounds.
        const int taken = onTable - coinsLeft();
        ASSERT_EQ(table.pref("totalCoins"), 100 + taken) << "credited in the frame of the pickup";
        ASSERT_EQ(table.manager().coinsCollected, taken);
        ASSERT_EQ(table.game().timesHeard("coin"), taken);
    }
    // The count is taken again because the one inside the loop ends with it, and the panel's text
    // needs the final number.
    const int taken = onTable - coinsLeft();
    EXPECT_GE(taken, 1) << "the shot up the middle crosses coins";
    EXPECT_TRUE(table.shown("Canvas/BonusPanel"));
    EXPECT_EQ(table.text("Canvas/BonusPanel/Card/Collected"), "Coins Collected " + std::to_string(taken));
}

TEST(ArcadeShot, APuckTheOpponentSendsBackTakesItsPieceBack) {
    ArcadeTable table({{"levelNum", kSecondNormalLevel}});
    // Half a second past the search, so the clock is running when the puck is put across.
    table.game().seconds(kSearchSeconds + 0.5);
    table.place("PlayerPuck1", {0.0f, 1.0f});  // as if shot there
    table.game().seconds(0.5);
    ASSERT_EQ(table.manager().currentScorePlayer, 1);
    ASSERT_FALSE(table.puck("PlayerPuck1").dragAble);

    // The opponent plays whatever lies in its half, the player's pucks too.
    bool back = false;
    for (int frame = 0; frame < 60 * 40 && !back; ++frame) {
        table.game().frames(1);
        // Despite its name, inEnemy is set while the puck is in the near half. Requiring inPlayer
        // to be clear as well leaves out the frames in which the puck touches both halves on its
        // way through.
        back = table.puck("PlayerPuck1").inEnemy && !table.puck("PlayerPuck1").inPlayer;
    }
    ASSERT_TRUE(back) << "the opponent never shot the puck back within 40 s";
    EXPECT_EQ(table.manager().currentScorePlayer, 0);
    EXPECT_EQ(table.text("Canvas/TopGameplay/PlayerSide/ScoreNumber"), "0");
    // The taken piece must leave the bar as well as the number.
    EXPECT_FLOAT_EQ(fill(table, "Canvas/TopGameplay/PlayerSide/ScoreBack/Fill"), 0.0f);
    EXPECT_TRUE(table.puck("PlayerPuck1").dragAble) << "back in the near half the player may shoot it again";
}

}  // namespace
