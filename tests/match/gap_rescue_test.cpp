// A puck that comes to rest in the gap is pushed back into the half it
// started in, on the arcade table and both two-player tables.
#include <gtest/gtest.h>

#include "match/gap_rescue.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

// The first puck of the table, put at rest in the middle of the gap; `home`
// is where it lay before.
gs::GameObject& placeInGap(TestGame& game, glm::vec2 middle, glm::vec2& home) {
    const glm::vec3 at(middle, 0.0f);
    for (gs::Rigidbody* body : game.world().findObjectsOfType<gs::Rigidbody>())
        if (body->gameObject().compareTag("token")) {
            home = glm::vec2(body->transform().position());
            body->transform().setPosition(at);
            body->setVelocity(glm::vec3(0.0f));
            return body->gameObject();
        }
    for (gs::Rigidbody2D* body : game.world().findObjectsOfType<gs::Rigidbody2D>())
        if (body->gameObject().compareTag("token")) {
            home = glm::vec2(body->transform().position());
            body->transform().setPosition(at);
            body->setVelocity(glm::vec2(0.0f));
            return body->gameObject();
        }
    throw std::runtime_error("no puck");
}

TEST(GapRescue, APuckAtRestInTheGapIsBackInItsHalfWithinThreeSeconds) {
    for (const char* scene : {"arcade", "two_player", "two_player_flat"}) {
        TestGame game;
        game.prefs().setInt("levelNum", 2);
        game.load(scene);
        game.frames(2);
        const std::vector<GapRescue*> rescues = game.world().findObjectsOfType<GapRescue>();
        ASSERT_EQ(rescues.size(), 1u) << scene;
        glm::vec2 middle;
        float halfWidth = 0.0f;
        ASSERT_TRUE(rescues.front()->gap(middle, halfWidth)) << scene;
        glm::vec2 home;
        gs::GameObject& puck = placeInGap(game, middle, home);
        const float homeSide = home.y > middle.y ? 1.0f : -1.0f;
        game.seconds(1.5);
        EXPECT_TRUE(rescues.front()->inGap(glm::vec2(puck.transform().position()))) << scene << ": still there before 2 s";
        game.seconds(1.5);
        const glm::vec2 now(puck.transform().position());
        EXPECT_FALSE(rescues.front()->inGap(now)) << scene << ": " << puck.name() << " at " << now.x << ", " << now.y;
        EXPECT_GT((now.y - middle.y) * homeSide, 0.0f) << scene << ": " << puck.name() << " went back to its own half";
        EXPECT_TRUE(game.log().contains(gs::Log::Level::Info, "lay still in the gap")) << scene;
    }
}

// A push spent in the step it is given (another puck runs into the one it
// frees) is given again soon, not after another full rest.
TEST(GapRescue, APushSpentAtOnceIsGivenAgainWithinThreeSecondsOfRest) {
    TestGame game;
    game.prefs().setInt("levelNum", 2);
    game.load("arcade");
    game.frames(2);
    GapRescue& rescue = *game.world().findObjectsOfType<GapRescue>().front();
    glm::vec2 middle, home;
    float halfWidth = 0.0f;
    ASSERT_TRUE(rescue.gap(middle, halfWidth));
    gs::GameObject& puck = placeInGap(game, middle, home);
    auto& body = *puck.getComponent<gs::Rigidbody>();
    const double start = game.time();
    while (!game.log().contains(gs::Log::Level::Info, "lay still in the gap") && game.time() - start < 3.0) game.frames(1);
    body.setVelocity(glm::vec3(0.0f));  // the push, spent
    while (rescue.inGap(glm::vec2(puck.transform().position())) && game.time() - start < 3.5) game.frames(1);
    EXPECT_LT(game.time() - start, 3.0) << "seconds until " << puck.name() << " left the gap";
}

}  // namespace
