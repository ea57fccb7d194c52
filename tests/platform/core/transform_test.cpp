/*
 * Pins down the transform maths: how parents compose into a world placement, what reparenting
 * keeps, the order of Euler turns, slerp, and the version number that reveals edits. The fixture's
 * tests start from a two-level tree whose parent is moved, turned and scaled, and the expected
 * numbers follow from those settings. Results are compared through near and alike, which leave
 * room for rounding.
 */
#include "platform/core/transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "platform/core/world.h"

namespace gs {
namespace {

constexpr float kTolerance = 1e-4f;

::testing::AssertionResult near(glm::vec3 actual, glm::vec3 expected) {
    // All three components must be strictly within the tolerance. A NaN fails too, since comparing
    // it gives false.
    if (glm::all(glm::lessThan(glm::abs(actual - expected), glm::vec3(kTolerance)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Two rotations are alike when they carry the axes to the same places.
::testing::AssertionResult alike(glm::quat a, glm::quat b) {
    // q and -q are the same rotation, so comparing quaternion components would reject equal turns.
    // Two axes are enough, because a rotation carries the third along as their cross product.
    if (auto x = near(a * glm::vec3(1, 0, 0), b * glm::vec3(1, 0, 0)); !x) return x;
    return near(a * glm::vec3(0, 1, 0), b * glm::vec3(0, 1, 0));
}

glm::quat aboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

class TransformTest : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration: the world has to exist before its
    // objects, the parent before the child, and both before the references to their transforms.
    World world;
    GameObject* parent = world.createObject("Parent");
    GameObject* child = world.createObject("Child", parent);
    Transform& p = parent->transform();
    Transform& c = child->transform();

    void SetUp() override {
        p.setPosition({1, 2, 0});
        p.setRotation(aboutZ(90));
        p.setLocalScale(glm::vec3(2));
        c.setLocalPosition({1, 0, 0});
        c.setLocalRotation(aboutZ(30));
    }
};

TEST_F(TransformTest, WorldPlacementComposesTheParents) {
    // The local (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees to (0, 2, 0) and moves by (1,
    // 2, 0) to (1, 4, 0). The rotations add up to 90 + 30 = 120.
    EXPECT_TRUE(near(c.position(), {1, 4, 0}));  // scaled, turned, then moved
    EXPECT_TRUE(alike(c.rotation(), aboutZ(120)));
    EXPECT_TRUE(near(c.eulerAngles(), {0, 0, 120}));
    EXPECT_TRUE(near(c.localEulerAngles(), {0, 0, 30}));

    // World setters work back through the parent: the parent's own position becomes local zero,
    // and a world turn of 0 under a parent turned by 90 needs a local turn of -90.
    c.setPosition({1, 2, 0});
    c.setRotation(aboutZ(0));
    EXPECT_TRUE(near(c.localPosition(), {0, 0, 0}));
    EXPECT_TRUE(alike(c.localRotation(), aboutZ(-90)));
    EXPECT_TRUE(near(p.inverseTransformPoint(p.transformPoint({3, -1, 2})), {3, -1, 2}));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    GameObject* other = world.createObject("Other");
    other->transform().setPosition({-5, 0, 0});
    other->transform().setRotation(aboutZ(-45));

    const glm::vec3 position = c.position();
    const glm::quat rotation = c.rotation();
    child->setParent(other);
    EXPECT_EQ(other->child(0), child);
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_TRUE(near(c.position(), position));
    EXPECT_TRUE(alike(c.rotation(), rotation));

    const glm::vec3 local = c.localPosition();
    // With false the local values stay and the child moves to wherever the new parent puts them.
    // The earlier call without this argument kept the world placement and changed the local one
    // instead.
    child->setParent(parent, false);
    EXPECT_TRUE(near(c.localPosition(), local));
    EXPECT_TRUE(near(c.position(), p.transformPoint(local)));

    // A loop in the tree is refused.
    parent->setParent(child);
    // The child hangs under parent at this point, so the call above would have closed a cycle;
    // parent stays a root.
    EXPECT_EQ(parent->parent(), nullptr);

    child->setParent(nullptr);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(world.find("Child"), child);
}

TEST(Euler, AppliesZThenXThenY) {
    // z turns x onto y, then x turns y onto z.
    EXPECT_TRUE(near(eulerToQuat({90, 0, 90}) * glm::vec3(1, 0, 0), {0, 0, 1}));
    EXPECT_TRUE(near(eulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
}

TEST(Euler, RoundTripsThroughRotations) {
    const glm::vec3 cases[] = {{0, 0, 0},   {0, 0, 90},   {30, 45, 60},  {10, 200, 350},
                               {-30, 0, 0}, {270, 10, 5}, {90, 0, 0},    {90, 40, 0},
                               {-90, 0, 0}, {89.5f, 0, 30}, {-89.9f, 20, 45}};
    for (const glm::vec3& degrees : cases) {
        const glm::quat q = eulerToQuat(degrees);
        const glm::vec3 back = quatToEuler(q);
        // Rotations are compared, not angles: with x at 90 or -90 the y and z turns share one
        // axis, so many triples describe the same rotation and the one that comes back may differ
        // from the input.
        EXPECT_TRUE(alike(eulerToQuat(back), q)) << degrees.x << " " << degrees.y << " " << degrees.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The bound is strict because adding 360 to a tiny negative float can round to exactly
            // 360.
            EXPECT_LT(back[i], 360.0f);
        }
    }
    EXPECT_TRUE(near(quatToEuler(eulerToQuat({-30, 0, -90})), {330, 0, 270}));
}

TEST_F(TransformTest, DirectionsAndTurnsFollowTheWorldRotation) {
    // The child's world rotation is 120 degrees about z.
    EXPECT_TRUE(near(c.up(), {-std::sin(glm::radians(120.0f)), std::cos(glm::radians(120.0f)), 0}));
    EXPECT_TRUE(near(c.right(), {std::cos(glm::radians(120.0f)), std::sin(glm::radians(120.0f)), 0}));
    EXPECT_TRUE(near(c.forward(), {0, 0, 1}));

    const glm::vec3 position = c.position();
    // The angle is in radians, unlike the Euler calls, which take degrees: 120 + 90 = 210.
    c.rotate({0, 0, 1}, glm::half_pi<float>());
    EXPECT_TRUE(alike(c.rotation(), aboutZ(210)));
    EXPECT_TRUE(near(c.position(), position));  // about its own centre
    // A negative axis reverses the turn, so half a turn about -z leads from 210 back to 30.
    c.rotate({0, 0, -2}, glm::pi<float>());     // the axis need not be of unit length
    EXPECT_TRUE(alike(c.rotation(), aboutZ(30)));

    GameObject* loose = world.createObject("Loose");
    loose->transform().setPosition({2, 1, 0});
    // The offset from the pivot, (1, 0, 0), turns to (0, 1, 0), which puts the object at (1, 2,
    // 0). Its own rotation turns by the same 90 degrees.
    loose->transform().rotateAround({1, 1, 0}, {0, 0, 1}, glm::half_pi<float>());
    EXPECT_TRUE(near(loose->transform().position(), {1, 2, 0}));
    EXPECT_TRUE(alike(loose->transform().rotation(), aboutZ(90)));
}

TEST(Slerp, InterpolatesOnTheShortArcAndClampsTheFraction) {
    EXPECT_TRUE(alike(slerp(aboutZ(0), aboutZ(90), 0.5f), aboutZ(45)));
    // The short way from 350 to 10 is 20 degrees through 0; the long way would have its middle at
    // 180.
    EXPECT_TRUE(alike(slerp(aboutZ(350), aboutZ(10), 0.5f), aboutZ(0)));
    EXPECT_TRUE(alike(slerp(aboutZ(0), aboutZ(90), 2.0f), aboutZ(90)));
    EXPECT_TRUE(alike(slerp(aboutZ(0), aboutZ(90), -1.0f), aboutZ(0)));
}

// Systems that mirror a placement (physics bodies) compare versions to see edits.
TEST_F(TransformTest, VersionChangesWithTheWorldPlacement) {
    // Only the first edit touches the child's local values. The others change its world placement
    // through its ancestors, so a version counting just the child's own edits would miss them.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"own move", [&] { c.setLocalPosition({4, 0, 0}); }},
        {"parent move", [&] { p.setPosition({0, 0, 0}); }},
        {"parent turn", [&] { p.rotate({0, 0, 1}, 1.0f); }},
        {"new parent, local kept", [&] { child->setParent(world.createObject("Elsewhere"), false); }},
    };
    for (const auto& [edit, apply] : edits) {
        // Read again for each edit, because the edits pile up on the same tree.
        const auto before = c.version();
        apply();
        EXPECT_NE(c.version(), before) << edit;
    }
}

}  // namespace
}  // namespace gs
