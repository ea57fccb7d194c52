/*
 * Builds ropes from small JSON scenes and checks their link count, fit, joints and refusals, then
 * drives the components that move a rope or a paddle. ropeScene writes a rope's scene and segments
 * collects the links that loading it has built, so the chain can be examined before any frame is
 * played. Tests of motion step the game by frames or seconds and compare positions or velocities
 * with small tolerances. The last two tests use the practice scenes instead of inline ones.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "controls/player_controller.h"
#include "controls/rope.h"
#include "controls/rope_builder.h"
#include "controls/rope_slef_movement_control.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/joint_2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

// A rope from (0, 0) to (length, 0) of the practice corner's links (0.36 long each).
std::string ropeScene(float length, const std::string& settings, const std::string& mover = "") {
    // The settings and the mover are pasted into the JSON as they are, so each must start with its
    // own comma: settings extend the Rope component, while the mover adds a further component
    // after RopeBuilder.
    return R"({"version":1,"objects":[{"name":"Rope","components":[
      {"type":"Rope","SegmentsPrefabs":["templates/controls/rope_link.json","templates/controls/rope_link_dark.json"],
       "nodes":[[0,0,0],[)" + std::to_string(length) + ",0,0]]" + settings + R"(},{"type":"RopeBuilder"})" + mover + "]}]}";
}

// The built links (a piece the overflow left out is already on its way out).
std::vector<gs::GameObject*> segments(TestGame& game) {
    std::vector<gs::GameObject*> built;
    for (gs::GameObject* child : game.get("Rope").children())
        if (!child->destroyed()) built.push_back(child);
    return built;
}

// Round takes the nearest whole count, Shrink rounds up and Extend rounds down, so 10.3 links
// become 10, 11 and 10, and 9.7 become 10, 10 and 9.
TEST(RopeBuilder, TheOverflowModeChoosesTheCountAndTheChainFitsThePathExactly) {
    struct Case {
        float length;
        const char* mode;
        size_t count;
    };
    // 3.7 is 10.3 links, 3.5 is 9.7.
    const Case cases[] = {{3.7f, "Round", 10}, {3.7f, "Shrink", 11}, {3.7f, "Extend", 10},
                          {3.5f, "Round", 10}, {3.5f, "Shrink", 10}, {3.5f, "Extend", 9}};
    for (const Case& c : cases) {
        TestGame game;
        game.loadJson(ropeScene(c.length, std::string(R"(,"OverflowMode":")") + c.mode + "\""));
        const auto chain = segments(game);
        // The count is asserted, not just expected, because back() below needs a chain that is not
        // empty.
        ASSERT_EQ(chain.size(), c.count) << c.length << " " << c.mode;
        // The length each link takes up after fitting. With Shrink, 3.7 over 11 links gives about
        // 0.336, a scale of about 0.93. A link's position is its centre, so the chain's end lies
        // half a step beyond the last one.
        const float step = c.length / static_cast<float>(c.count);
        EXPECT_NEAR(chain.back()->transform().position().x + 0.5f * step, c.length, 1e-3f) << "the chain ends at the last node";
        EXPECT_NEAR(chain.back()->transform().localScale().x, step / 0.36f, 1e-3f) << "its links are fitted to the path";
    }
}

TEST(RopeBuilder, LinksArePickedInTurnAndJoinedWithTheRopesSettings) {
    TestGame game;
    // 1.44 is four links of 0.36, so no fitting blurs the picture, and four links show two full
    // turns of the two templates.
    game.loadJson(ropeScene(1.44f, R"(,"bendLimit":30,"BreakableJoints":true,"BreakForce":250,"HangFirstSegment":true,"HangLastSegment":true)"));
    const auto chain = segments(game);
    ASSERT_EQ(chain.size(), 4u);
    // The two templates differ in colour, which tells here which one a link came from.
    const auto colour = [](gs::GameObject* s) { return s->getComponent<gs::SpriteRenderer>()->color; };
    EXPECT_EQ(colour(chain[0]), colour(chain[2]));
    EXPECT_NE(colour(chain[0]), colour(chain[1])) << "round robin over the two templates";
    for (size_t i = 1; i < chain.size(); ++i) {
        // A link's first hinge joins it to the link before it, so the loop starts at 1; link 0 has
        // no predecessor.
        const auto links = chain[i]->getComponents<gs::HingeJoint2D>();
        ASSERT_FALSE(links.empty());
        EXPECT_EQ(links[0]->connectedBody.get(), chain[i - 1]->getComponent<gs::Rigidbody2D>());
        EXPECT_TRUE(links[0]->useLimits);
        // A single bendLimit of 30 gives a lower angle of -30.
        EXPECT_EQ(links[0]->lowerAngle, -30.0f);
        EXPECT_EQ(links[0]->breakForce, 250.0f);
    }
    EXPECT_FALSE(chain[0]->getComponent<gs::HingeJoint2D>()->connectedBody) << "the first end hangs from the world";
    // The last link carries two kinds of hinge, one to its predecessor and one to the world. The
    // world hinge comes after the other, hence back() here and the first hinge above.
    EXPECT_FALSE(chain[3]->getComponents<gs::HingeJoint2D>().back()->connectedBody) << "and so does the last";
    // A second of play gives a badly hung rope time to fall.
    game.seconds(1.0);
    EXPECT_NEAR(chain[0]->transform().position().y, 0.0f, 0.05f) << "hung at both ends, the rope stays up";
}

TEST(RopeBuilder, WithoutPhysicsTheLinksStandStillAndSettingsWithoutLinksBuildNothing) {
    TestGame game;
    game.loadJson(ropeScene(1.44f, R"(,"EnablePhysics":false)"));
    game.seconds(0.5);
    // With physics off nothing may move the links at all, so their height is compared exactly.
    for (gs::GameObject* s : segments(game)) EXPECT_EQ(s->transform().position().y, 0.0f);

    TestGame empty;
    // This Rope names no link templates: the builder logs an error and adds no children.
    empty.loadJson(R"({"version":1,"objects":[{"name":"Rope","components":[{"type":"Rope"},{"type":"RopeBuilder"}]}]})");
    EXPECT_TRUE(empty.get("Rope").children().empty());
    EXPECT_TRUE(empty.log().contains(gs::Log::Level::Error, "needs SegmentsPrefabs"));
}

// Links stretched over a path far longer than 400 of them, or links longer
// than any shape the physics takes, made chains on which the physics spent
// minutes a frame: such a rope is a data error and builds nothing.
TEST(RopeBuilder, APathBeyondItsLinksReachOrLinksBeyondThePhysicsLimitsBuildNothing) {
    TestGame far;
    // A path of a million units would take about 2.8 million links of 0.36, far above the limit of
    // 400.
    far.loadJson(ropeScene(1e6f, ""));
    far.seconds(0.1);
    EXPECT_TRUE(segments(far).empty());
    EXPECT_TRUE(far.log().contains(gs::Log::Level::Error, "needs more than 400 segments"));

    // Only the dark template is replaced, with a sprite of enormous width; a single unusable
    // template is enough to refuse the whole rope. The assets are declared before the game that
    // takes their options, so they outlive it.
    const gs::test::ScratchAssets huge(std::map<std::string, std::string>{{"templates/controls/rope_link_dark.json", R"({"version":1,"root":{"name":"Link","components":[
      {"type":"SpriteRenderer","sprite":"sprites/ui/white.png","size":[18446744073709551616,0.14]},{"type":"Rigidbody2D"},
      {"type":"BoxCollider2D","size":[0.36,0.14]}]}})"}});
    TestGame game(huge.options());
    game.loadJson(ropeScene(1.44f, ""));
    game.seconds(0.1);
    EXPECT_TRUE(segments(game).empty());
    EXPECT_TRUE(game.log().contains(gs::Log::Level::Error, "rope_link_dark.json of the Rope on 'Rope' has no length or one beyond"));
}

// The rope is found on another object; the swing starts from rest and its
// speed follows 2 sin t.
TEST(RopeSlefMovementControl, SwingsTheFirstSegmentAtTwoSinT) {
    TestGame game;
    // The swing sits on an object of its own and reaches the rope by reference, through the
    // object's id and the component's type.
    game.loadJson(R"({"version":1,"objects":[
      {"id":"rope","name":"Rope","components":[{"type":"Rope","SegmentsPrefabs":["templates/controls/rope_link.json"],"nodes":[[0,0,0],[0,-1.44,0]]},
        {"type":"RopeBuilder"}]},
      {"name":"Swing","components":[{"type":"RopeSlefMovementControl","rope":"#rope/Rope"}]}]})");
    auto& swing = game.component<RopeSlefMovementControl>("Swing");
    auto& first = *game.get("Rope/Segment0").getComponent<gs::Rigidbody2D>();
    // The first segment turns kinematic within one frame, so neither gravity nor the hanging chain
    // changes the velocity the swing gives it.
    game.frames(1);
    EXPECT_EQ(first.bodyType, gs::BodyType2D::Kinematic);
    // A quarter and three quarters of a full turn, where the sine peaks: the speed is about +2 at
    // the first time and -2 at the second.
    for (const float at : {1.5708f, 4.7124f}) {
        // Waits only for the time still missing, since the clock runs on between the rounds: the
        // second wait is about 3.14 s.
        game.seconds(at - swing.elapsedTime);
        EXPECT_NEAR(swing.elapsedTime, at, 0.02f);
        EXPECT_NEAR(first.getVelocity().x, 2.0f * std::sin(swing.elapsedTime), 0.02f) << at;
        EXPECT_EQ(first.getVelocity().y, 0.0f);
    }
}

TEST(RopeMovers, WithNoRopeAnywhereTheyDoNothingAndTheSwingStillKeepsTime) {
    TestGame game;
    // Neither mover is given a rope and the scene holds none, yet elapsedTime must still advance
    // by the second played.
    game.loadJson(R"({"version":1,"objects":[{"name":"Lonely","components":[{"type":"RopeSlefMovementControl"},{"type":"DragRopeWithMouse"}]}]})");
    game.seconds(1.0);
    EXPECT_NEAR(game.component<RopeSlefMovementControl>("Lonely").elapsedTime, 1.0f, 0.02f);
    EXPECT_FALSE(game.log().contains(gs::Log::Level::Error, ""));
    EXPECT_FALSE(game.log().contains(gs::Log::Level::Warning, ""));
}

TEST(PlayerController, MovesSpeedUnitsASecondByTheAxesAndWarnsWithoutABody) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[{"name":"Paddle","components":[
      {"type":"Rigidbody2D","bodyType":"kinematic"},{"type":"BoxCollider2D"},{"type":"PlayerController"}]}]})");
    game.seconds(0.5);
    EXPECT_EQ(game.get("Paddle").transform().position(), glm::vec3(0.0f)) << "no key, no move";
    game.input().injectKey(gs::Key::Right, true);
    game.seconds(1.0);
    // The paddle's speed is left at its default, which moves it one unit a second: 1.0 after a
    // second here and 0.5 after half a second below.
    EXPECT_NEAR(game.get("Paddle").transform().position().x, 1.0f, 0.04f);
    game.input().injectKey(gs::Key::Right, false);
    game.input().injectKey(gs::Key::W, true);
    game.seconds(0.5);
    EXPECT_NEAR(game.get("Paddle").transform().position().y, 0.5f, 0.04f);

    // A controller without a Rigidbody2D must survive its frames and say so in the log.
    TestGame bare;
    bare.loadJson(R"({"version":1,"objects":[{"name":"Ghost","components":[{"type":"PlayerController"}]}]})");
    bare.seconds(0.2);
    EXPECT_TRUE(bare.log().contains(gs::Log::Level::Warning, "Error initializing the player.Rigidbody not found!"));
}

}  // namespace

namespace {

// The practice corner's paddle follows a finger held on the screen, at its speed, and stops under it.
TEST(PlayerController, APressedFingerDrawsThePaddleToItAtItsSpeed) {
    TestGame game;
    game.load("practice_paddle");
    game.frames(2);
    gs::GameObject& paddle = game.get("Paddle");
    const glm::vec2 start(paddle.transform().position());
    const glm::vec2 goal = start + glm::vec2(2.0f, 0.0f);
    game.input().injectPointer(1, gs::PointerPhase::Down, game.screenPoint(goal));
    game.seconds(0.2);
    // Read from the scene's paddle, so the check follows its setting. It holds while 0.2 s of
    // travel stays short of the 2 units to the goal, and the further second must be enough to
    // arrive.
    const float speed = paddle.getComponent<PlayerController>()->Speed;
    EXPECT_NEAR(paddle.transform().position().x - start.x, speed * 0.2f, 0.15f) << "at its speed";
    game.seconds(1.0);
    EXPECT_NEAR(paddle.transform().position().x, goal.x, 0.05f) << "and no farther";
    // Lifting the finger must leave the paddle where it is, neither drifting on nor returning.
    game.input().injectPointer(1, gs::PointerPhase::Up, game.screenPoint(goal));
    game.seconds(0.3);
    EXPECT_NEAR(paddle.transform().position().x, goal.x, 0.05f);
}

// Before any pointer shows up the hand-held rope hangs whole where it was laid.
TEST(RopeMovers, TheHandHeldRopeIsWholeFromItsFirstFrame) {
    TestGame game;
    game.load("practice_rope");
    // No pointer event is injected before or during these frames, so the rope has no hand to
    // follow yet.
    game.frames(3);
    gs::GameObject& rope = game.get("Ropes/HandRope");
    // Starts as the first link, which the loop then compares with itself at distance 0; from the
    // second on, each link is measured centre to centre against the one before it. This relies on
    // the children being listed in chain order.
    glm::vec2 previous(rope.children().front()->transform().position());
    EXPECT_NEAR(previous.y, 5.5f, 0.3f) << "the first link where the path starts";
    for (gs::GameObject* link : rope.children()) {
        const glm::vec2 at(link->transform().position());
        EXPECT_LT(glm::length(at - previous), 0.6f) << link->name() << " is torn from the link before it";
        previous = at;
    }
}

}  // namespace
