#include <cmath>

#include <gtest/gtest.h>

#include "controls/two_player_table.h"
#include "match/sling_shot_manager.h"
#include "platform/core/log.h"

namespace {

using controls_test::TwoPlayerTable;

// Lets a puck reach every point of the table while held.
void reachEverywhere(oneOnOneDrag& puck) {
    puck.minYpos = -6.15f;
    puck.maxYpos = 6.15f;
}

TEST(OneOnOneDrag, APuckThatMayNotBeDraggedIgnoresPressDragAndRelease) {
    TwoPlayerTable table;
    table.puck("NearPuck3").dragAble = false;
    const glm::vec2 before = table.at("NearPuck3");
    table.shoot(1, "NearPuck3", {0.0f, -5.8f});
    EXPECT_EQ(table.at("NearPuck3"), before);
    EXPECT_EQ(table.velocity("NearPuck3"), glm::vec2(0.0f));
}

TEST(OneOnOneDrag, AReleaseWithoutBandContactPutsThePuckBackWhereItWasPressed) {
    TwoPlayerTable table;
    const glm::vec2 pressed = table.at("NearPuck3");
    table.down(1, pressed);
    table.game.frames(1);
    table.glide({{1, {1.0f, -3.0f}}});
    EXPECT_NE(table.at("NearPuck3"), pressed) << "a free drag follows the pointer";
    table.up(1);
    table.game.frames(1);
    EXPECT_EQ(table.at("NearPuck3"), pressed);
    EXPECT_EQ(table.velocity("NearPuck3"), glm::vec2(0.0f));
}

// A scored puck pressed by the other player keeps to the half it lies in:
// dragged toward the wall it stops before it, and its point stays counted.
TEST(OneOnOneDrag, AFreeDragNeverCarriesAPuckThroughTheWall) {
    struct Case {
        const char* puck;
        glm::vec2 scoredAt;
        glm::vec2 draggedTo;  // across the wall, deep in the owner's half
    };
    for (const Case& c : {Case{"NearPuck3", {0.4f, 3.5f}, {0.4f, -4.0f}}, Case{"FarPuck3", {0.4f, -3.5f}, {0.4f, 4.0f}}}) {
        TwoPlayerTable table;
        table.place(c.puck, c.scoredAt);
        const int scored = table.manager().currentScorePlayer + table.manager().currentEnemyScore;
        ASSERT_EQ(scored, 1) << c.puck;
        table.down(2, c.scoredAt);
        table.game.frames(1);
        table.glide({{2, c.draggedTo}});
        EXPECT_GT(table.at(c.puck).y * c.scoredAt.y, 0.0f) << c.puck << " stays on its side of the wall";
        EXPECT_GE(std::abs(table.at(c.puck).y), 0.6f) << c.puck;
        EXPECT_EQ(table.manager().currentScorePlayer + table.manager().currentEnemyScore, 1) << c.puck;
        table.up(2);
        table.game.frames(1);
    }
}

// Pulled past the band, a puck stops at the pull bound of its half. The
// band's shape is moved so the puck just touches it there, so that the
// physics hardly pushes it back.
TEST(OneOnOneDrag, PullsAreHeldWithinTheBoundsOfTheHalfThePuckLiesIn) {
    struct Case {
        const char* name;
        const char* puck;
        const char* band;
        glm::vec2 from;
        float pointerY;
        float boundY;
    };
    const Case cases[] = {
        {"far band, whatever the puck's own limits", "FarPuck3", "FarBand", {0.8f, 4.8f}, 6.6f, 6.15f},
        {"first player at the near band", "NearPuck3", "NearBand", {0.8f, -4.8f}, -6.6f, -6.15f},
        {"second player at the near band keeps 0.2 above", "FarPuck3", "NearBand", {0.8f, -4.8f}, -6.6f, -5.95f},
    };
    for (const Case& c : cases) {
        TwoPlayerTable table;
        oneOnOneDrag& puck = table.puck(c.puck);
        puck.minYpos = -8.0f;
        puck.maxYpos = 8.0f;
        puck.maxYposEnemy = 6.15f;
        const float side = c.pointerY > 0 ? 1.0f : -1.0f;
        table.game.get(std::string("Table/") + c.band + "/Parts/Shape").transform().setPosition({0.0f, c.boundY + side * (0.42f - 0.02f + 0.9f), 0.0f});
        table.place(c.puck, c.from);
        table.down(1, c.from);
        table.game.frames(1);
        table.glide({{1, {c.from.x, c.pointerY}}}, 24);
        EXPECT_TRUE(puck.slingBound) << c.name;
        EXPECT_NEAR(table.at(c.puck).y, c.boundY, 0.03f) << c.name;
        EXPECT_EQ(table.game.get(std::string("Pucks/") + c.puck).transform().position().z, 0.0f) << c.name;
    }
}

// A shot flies away from the band it was pulled against, whoever owns the
// puck: up from the near band, down from the far one. The band's shape is
// moved away in the frame of the release, so the puck does not bounce off it.
TEST(OneOnOneDrag, TheLaunchGoesAwayFromItsBandWhoeverOwnsThePuck) {
    struct Case {
        const char* puck;
        const char* band;
        glm::vec2 from;
        float pullTo;
        float sign;
    };
    for (const Case& c : {Case{"NearPuck3", "FarBand", {0.8f, 4.8f}, 5.8f, -1.0f}, Case{"FarPuck3", "NearBand", {0.8f, -4.8f}, -5.8f, +1.0f},
                          Case{"NearPuck3", "NearBand", {0.8f, -4.8f}, -5.8f, +1.0f}, Case{"FarPuck3", "FarBand", {0.8f, 4.8f}, 5.8f, -1.0f}}) {
        TwoPlayerTable table;
        reachEverywhere(table.puck(c.puck));
        table.place(c.puck, c.from);
        table.down(1, c.from);
        table.game.frames(1);
        table.glide({{1, {c.from.x, c.pullTo}}});
        ASSERT_TRUE(table.puck(c.puck).slingBound) << c.puck;
        table.game.get(std::string("Table/") + c.band + "/Parts/Shape").transform().setPosition({0.0f, 30.0f, 0.0f});
        table.up(1);
        table.game.frames(1);
        EXPECT_GT(table.velocity(c.puck).y * c.sign, 5.0f) << c.puck << " from the " << c.band;
        EXPECT_FLOAT_EQ(table.puck(c.puck).hittedForce, table.puck(c.puck).applyingForce);
    }
}

// Each owner's pucks count in the other's half and take their point back at home.
TEST(OneOnOneDrag, ArrivalsInAHalfRaiseOrLowerTheOwnersCountWithinItsLimits) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, float>> moves;  // puck, y to put it at (one after another)
        int first, second;
    };
    const std::vector<Case> cases = {
        {"first player's puck in the far half", {{"NearPuck1", 3.0f}}, 1, 0},
        {"and back home takes it back", {{"NearPuck1", 3.0f}, {"NearPuck1", -3.0f}}, 0, 0},
        {"second player's puck in the near half", {{"FarPuck1", -3.0f}}, 0, 1},
        {"and back home takes it back", {{"FarPuck1", -3.0f}, {"FarPuck1", 3.0f}}, 0, 0},
        {"a take-back at 0 stays at 0", {{"NearPuck1", -2.0f}, {"FarPuck1", 2.0f}}, 0, 0},
        {"the count stops at the target", {{"NearPuck1", 2.0f}, {"NearPuck2", 2.5f}, {"NearPuck3", 3.0f}}, 3, 0},
    };
    for (const Case& c : cases) {
        TwoPlayerTable table;
        table.manager().requriedToWin = 2;
        for (const auto& [puck, y] : c.moves) table.place(puck, {table.at(puck).x, y});
        EXPECT_EQ(table.manager().currentScorePlayer, std::min(c.first, 2)) << c.name;
        EXPECT_EQ(table.manager().currentEnemyScore, c.second) << c.name;
    }
}

// Sliding out of a half's volume at its edge and back in is still one visit.
TEST(OneOnOneDrag, APuckCountsOncePerVisitToAHalf) {
    TwoPlayerTable table;
    table.place("NearPuck1", {-1.5f, 3.0f});
    ASSERT_EQ(table.manager().currentScorePlayer, 1);
    table.place("NearPuck1", {-1.5f, 6.9f});  // past the far volume's edge, still in the far half of the table
    table.place("NearPuck1", {-1.5f, 3.0f});
    EXPECT_EQ(table.manager().currentScorePlayer, 1);
    EXPECT_TRUE(table.puck("NearPuck1").inPlayer) << "the last half it was found in";
    table.place("NearPuck1", {-1.5f, -3.0f});
    table.place("NearPuck1", {-1.5f, 3.0f});
    EXPECT_EQ(table.manager().currentScorePlayer, 1) << "a visit home re-arms it: -1, then +1";
}

// A reset scheduled by one release is never cancelled by the next press.
TEST(OneOnOneDrag, AnEarlierReleasesResetTakesTheDotsOfAPressThatFollowsWithinASecond) {
    TwoPlayerTable table;
    auto dotsShown = [&] { return table.game.get("Table/NearBand/Parts/Aimer/Dot0").activeSelf(); };
    table.shoot(1, "NearPuck1", {-1.5f, -3.0f});  // a free drag released: the reset is due in 1 s
    table.game.seconds(0.5);
    table.down(1, table.at("NearPuck2"));
    table.game.frames(1);
    EXPECT_TRUE(dotsShown()) << "the press shows the dots";
    table.game.seconds(0.6);
    EXPECT_FALSE(dotsShown()) << "the first release's reset hid them";
    table.glide({{1, {1.5f, -5.8f}}});
    EXPECT_EQ(SlingShotManager::instance(table.game.world())->ObjectHolder.get(), &table.game.get("Pucks/NearPuck2"))
        << "the next pull frame takes the hold again";
}

// Without a manager or bands the puck still moves; each missing singleton is
// logged once and the steps that need it are skipped.
TEST(OneOnOneDrag, MissingBandsAndManagerAreLoggedOnceAndTheirStepsSkipped) {
    gs::test::TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Main Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera"}]},
      {"name":"Zone","tag":"Player","position":[0,0,0.5],"components":[{"type":"BoxCollider","size":[8,8,1],"isTrigger":true}]},
      {"name":"Puck","components":[{"type":"Rigidbody"},{"type":"SphereCollider","radius":0.4},
        {"type":"oneOnOneDrag","dragAble":true,"minXpos":-3,"maxXpos":3,"minYpos":-3,"maxYpos":3}]}]})");
    for (int press = 0; press < 2; ++press) {
        game.input().injectPointer(1, gs::PointerPhase::Down, game.screenPoint({0.0f, 0.0f}));
        game.frames(1);
        game.input().injectPointer(1, gs::PointerPhase::Move, game.screenPoint({1.0f, 1.0f}));
        game.frames(2);
        EXPECT_NEAR(game.get("Puck").transform().position().x, 1.0f, 0.05f) << "the free drag still follows";
        game.input().injectPointer(1, gs::PointerPhase::Up, game.screenPoint({1.0f, 1.0f}));
        game.seconds(1.2);
    }
    int bandErrors = 0, managerErrors = 0;
    for (const gs::Log::Line& line : game.log().lines()) {
        bandErrors += line.text.find("SlingShotManager.instance") != std::string::npos;
        managerErrors += line.text.find("needs Manager.instance") != std::string::npos;
    }
    EXPECT_EQ(bandErrors, 1);
    EXPECT_EQ(managerErrors, 1);
}

TEST(PlayerVsPlayerSetting, ChoicesOutsideTheirListsAreBroughtIntoRangeWithAWarning) {
    struct Case {
        int p1, p2, table;
        const char *nearPuck, *farPuck, *surface;
        bool warned;
    };
    for (const Case& c : {Case{0, 0, 0, "puck_00", "puck_00", "table_00", false},
                          Case{40, -2, 9, "puck_17", "puck_00", "table_03", true}}) {
        TwoPlayerTable table({{"p1Puck", c.p1}, {"p2Puck", c.p2}, {"tablenum", c.table}});
        const auto spriteOf = [&](const std::string& path) { return table.game.component<gs::SpriteRenderer>(path).sprite.path(); };
        EXPECT_NE(spriteOf("Pucks/NearPuck2").find(c.nearPuck), std::string::npos) << c.p1;
        EXPECT_NE(spriteOf("Pucks/FarPuck2").find(c.farPuck), std::string::npos) << c.p2;
        EXPECT_NE(spriteOf("Table/TableZones/Table").find(c.surface), std::string::npos) << c.table;
        EXPECT_EQ(table.game.log().contains(gs::Log::Level::Warning, "is outside PuckSprites"), c.warned);
    }
}

}  // namespace
