/*
 * Checks how the sling's two band lines and its row of aiming dots are placed, on a small scene of
 * their own. Every test gets a new game that has already run one frame, so the manager's start has
 * happened before the test body. The tests then set the manager's public aimer or ObjectHolder, or
 * call setPath, and read the result from the scene objects. setPath places the dots at once, while
 * a change of the held object reaches the lines with the next frame. In each line, point 0 is the
 * fixed end and point 1 the middle that moves.
 */
#include "match/sling_shot_manager.h"
#include "match_fixture.h"
#include "platform/render/line_renderer.h"

namespace {

class Band : public ::testing::Test {
protected:
    Band() {
        game.loadJson(match_test::fixture("band.json").dump());
        game.frames(1);
    }
    SlingShotManager& band() { return *SlingShotManager::instance(game.world()); }
    gs::LineRenderer& line(const char* name) { return game.component<gs::LineRenderer>(name); }
    // Looks only under Aimer; once the row has moved to another aimer, its dots need that aimer's
    // path.
    gs::GameObject& dot(int k) { return game.get("Aimer/Dot" + std::to_string(k)); }

    gs::test::TestGame game{gs::test::TestGame::withTestData()};
};

TEST_F(Band, StartFixesTheAnchorEndsAndLaysOutAStraightRowOfDots) {
    ASSERT_TRUE(SlingShotManager::instance(game.world()));
    EXPECT_EQ(line("LineLeft").getPosition(0), glm::vec3(-2, -5, 0));
    EXPECT_EQ(line("LineRight").getPosition(0), glm::vec3(2, -5, 0));
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(dot(k).activeSelf());
        EXPECT_FLOAT_EQ(dot(k).transform().localPosition().y, k + 1.0f);
        EXPECT_FLOAT_EQ(dot(k).transform().localPosition().z, -0.8f);
    }
}

// The step uses only the y of the aimer's up direction.
TEST_F(Band, ATiltedAimerShortensTheRow) {
    // The step is the cosine of the tilt. At 60 degrees it is 0.5, so Dot2 sits at 3 * 0.5 = 1.5;
    // at 180 degrees the row runs the other way, down to -5.
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {60.0f, 0.5f}, {90.0f, 0.0f}, {180.0f, -1.0f}};
    for (const auto& [degrees, step] : cases) {
        SCOPED_TRACE(degrees);
        game.get("Aimer").transform().setEulerAngles({0, 0, degrees});
        // Hiding the dots still lays them out, so their positions can be checked while they are
        // inactive.
        band().setPath(false);
        for (int k = 0; k < 5; ++k) {
            EXPECT_FALSE(dot(k).activeSelf());
            EXPECT_NEAR(dot(k).transform().localPosition().y, (k + 1) * step, 1e-5f);
        }
    }
}

TEST_F(Band, DotsFollowTheCurrentAimer) {
    band().aimer = game.find("SpareAimer");
    band().setPath(true);
    EXPECT_EQ(game.get("SpareAimer/Dot0").parent(), game.find("SpareAimer"));
    // Read in world space, so the dot must have both the new parent and the right offset from it.
    EXPECT_NEAR(game.get("SpareAimer/Dot4").transform().position().y, -1.0f, 1e-5f);
}

TEST_F(Band, TheMiddleFollowsTheHeldObject) {
    // Nothing held yet: the lines keep their scene shape.
    EXPECT_EQ(line("LineLeft").getPosition(1), glm::vec3(7, 7, 0));
    struct Case {
        const char* holder;
        glm::vec3 middle;
    };
    const Case cases[] = {{"Puck", {0.5f, -6.3f, 0}}, {"Marker", {0.5f, -6, 0}}, {"Rest", {0, -5.5f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        band().ObjectHolder = game.find(c.holder);
        game.frames(1);
        for (const char* name : {"LineLeft", "LineRight"}) {
            EXPECT_NEAR(line(name).getPosition(1).x, c.middle.x, 1e-5f);
            EXPECT_NEAR(line(name).getPosition(1).y, c.middle.y, 1e-5f);
        }
    }
    // Letting go leaves the middle at y -5.5, the height of the Rest case; the lines do not return
    // to the scene's (7, 7, 0).
    band().ObjectHolder = nullptr;
    game.frames(1);
    EXPECT_NEAR(line("LineLeft").getPosition(1).y, -5.5f, 1e-5f);
}

}  // namespace
