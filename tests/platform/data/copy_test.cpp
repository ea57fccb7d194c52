/*
 * Makes objects with instantiate(), from a template or from a live object, and checks where the
 * copy is placed, where its references point and what happens when the template is broken.
 * References are compared by address, since a pointer into the wrong copy would otherwise look
 * right. The tests of broken templates compare object and component counts from before and after,
 * to show that a failed copy leaves nothing behind and does not disturb a running frame.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/data/object_report.h"
#include "support/fields.h"
#include "support/test_game.h"

namespace gs::test {
namespace {

// angleAxis() takes radians and an axis of length 1.
glm::quat aboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

class Copies : public ::testing::Test {
protected:
    TestGame game{onFixtures("good")};
    World& world = game.world();
};

TEST_F(Copies, ATemplateCopyIsPlacedAndPointsIntoItself) {
    GameObject* table = world.createObject("Table");
    // Off the origin, so that a copy shifted by its parent would show: the first one would stand
    // at (11, 2, 3) instead of (1, 2, 3).
    table->transform().setPosition({10, 0, 0});
    const Template holder = Template::load(game.assets(), "templates/holder.json");
    GameObject* first = instantiate(world, holder, {1, 2, 3}, aboutZ(90), table);
    GameObject* second = instantiate(world, holder, {-1, 0, 0}, aboutZ(0), table);
    ASSERT_TRUE(first && second);

    EXPECT_EQ(first->parent(), table);
    EXPECT_EQ(first->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(first->transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(first->getComponent<Fields>()->target.get(), first->child(0));
    // Both copies come from one Template, yet each refers to its own child.
    EXPECT_EQ(second->getComponent<Fields>()->target.get(), second->child(0));
    // Woken only once placed and filled in.
    EXPECT_EQ(first->getComponent<Fields>()->countAtAwake, 1);
}

TEST_F(Copies, ALiveCopyRemapsReferencesInsideAndKeepsThoseOutside) {
    // The references cross in each direction: the root points to its arm, the arm back to the
    // root, and both to "Outside". `targets` mixes the two kinds in one list, so its elements must
    // be decided one by one.
    game.loadJson(R"({"version":1,"objects":[
        {"id":"out","name":"Outside"},
        {"id":"o","name":"Original","components":[{"type":"Fields","count":1,"target":"#o/Arm","other":"#o/Arm/Fields",
          "targets":["#out","#o"],"spawn":"templates/holder.json"}],
         "children":[{"name":"Arm","components":[{"type":"Fields","other":"#o/Fields","target":"#out"},{"type":"Marker"}]},
                     {"name":"Sleeping","active":false}]}]})");
    GameObject& original = game.get("Original");
    original.getComponent<Fields>()->count = 42;  // values set at run time are copied
    original.getComponent<Fields>()->hits = 5;    // and so is run-time state
    game.get("Original/Arm").getComponent<Marker>()->setEnabled(false);
    // A type that is not registered cannot be carried over; the copy is still made, without it,
    // and a warning says so.
    struct Unregistered : Behaviour {};
    original.addComponent<Unregistered>();

    GameObject* copy = instantiate(original, {5, 0, 0}, aboutZ(0));
    ASSERT_NE(copy, nullptr);
    const Fields& root = *copy->getComponent<Fields>();
    const Fields& arm = *copy->find("Arm")->getComponent<Fields>();
    EXPECT_EQ(root.count, 42);
    EXPECT_EQ(root.hits, 5);
    EXPECT_EQ(inspectObject(*copy)["components"]["Fields"]["hits"], 5) << "--inspect shows run-time state";
    // The original woke with the 1 from the scene, so 42 shows that the copy had its values before
    // it woke.
    EXPECT_EQ(root.countAtAwake, 42);
    EXPECT_EQ(root.target.get(), copy->find("Arm"));
    EXPECT_EQ(root.other.get(), &arm);
    EXPECT_EQ(arm.other.get(), &root);
    EXPECT_EQ(arm.target.get(), game.find("Outside"));
    ASSERT_EQ(root.targets.size(), 2u);
    EXPECT_EQ(root.targets[0].get(), game.find("Outside"));
    EXPECT_EQ(root.targets[1].get(), copy);
    EXPECT_EQ(root.spawn.path(), "templates/holder.json");
    EXPECT_FALSE(copy->find("Arm")->getComponent<Marker>()->enabled());
    EXPECT_FALSE(copy->find("Sleeping")->activeSelf());
    EXPECT_EQ(copy->transform().position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(copy->getComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(game.log().contains(Log::Level::Warning, "the copy of 'Original' goes without its"));
    // The original is untouched.
    EXPECT_EQ(original.getComponent<Fields>()->target.get(), original.find("Arm"));
}

TEST_F(Copies, ABrokenTemplateGivesNothingAndSaysWhere) {
    const size_t objects = world.objectCount();
    // The counter belongs to the type and not to this game, so the test compares it with its
    // earlier value instead of with 0.
    const int woken = Fields::woken();
    // Built in memory, so no fixture file is needed; the path given here is the one the logged
    // error names.
    const Template broken(std::make_shared<TemplateAsset>(TemplateAsset{
        "templates/broken.json", Json::parse(R"({"name":"Broken","components":[{"type":"Fields","target":"#ghost"}]})")}));
    EXPECT_EQ(instantiate(world, broken, {0, 0, 0}, aboutZ(0)), nullptr);
    EXPECT_TRUE(game.log().contains(Log::Level::Error, "templates/broken.json: object 'Broken', field 'Fields.target'"));
    // A frame runs before counting, so anything left to wake or to be destroyed has had its turn.
    game.frames(1);
    EXPECT_EQ(world.objectCount(), objects);
    EXPECT_EQ(Fields::woken(), woken);
    EXPECT_EQ(instantiate(world, Template(), {0, 0, 0}, aboutZ(0)), nullptr);
}

// A component may spawn a broken template in the middle of a frame: the
// frame goes on, and what was destroyed earlier still ends with the frame.
TEST_F(Copies, ABrokenTemplateMidFrameLeavesTheFrameAlone) {
    game.loadJson(R"({"version":1,"objects":[{"name":"A","components":[{"type":"Fields"}]},
        {"name":"C","components":[{"type":"Marker"}]}]})");
    // Destroys "C" and then spawns a broken template within one update(). If clearing up the
    // failed copy also ended "C" on the spot, the count of destroyed markers would move before
    // update() returns, and endedMidFrame records that.
    struct Spawner : Behaviour {
        Template broken{std::make_shared<TemplateAsset>(
            TemplateAsset{"templates/broken.json", Json::parse(R"({"name":"Broken","components":[{"type":"Nope"}]})")})};
        bool endedMidFrame = false;
        void update() override {
            GameObject* doomed = world().find("C");
            // From the second frame on "C" is gone, so the experiment runs once and its result is
            // not overwritten.
            if (!doomed) return;
            const int ended = Marker::destroyed();
            world().destroy(doomed);
            instantiate(world(), broken, {0, 0, 0}, glm::quat(1, 0, 0, 0));
            endedMidFrame = Marker::destroyed() != ended;
        }
    };
    Spawner* spawner = world.createObject("Host")->addComponent<Spawner>();
    const int ended = Marker::destroyed();
    game.frames(2);
    EXPECT_FALSE(spawner->endedMidFrame);
    EXPECT_EQ(Marker::destroyed(), ended + 1);
    EXPECT_EQ(game.find("C"), nullptr);
    EXPECT_EQ(game.find("Broken"), nullptr);
    // "A" and "Host" are left.
    EXPECT_EQ(world.objectCount(), 2u);
}

}  // namespace
}  // namespace gs::test
