/*
 * Checks how a shape's bounciness and its object's layer decide what a contact does. Scenes send a
 * moving sphere at a fixed box, then read the rebound speed or the events that a PhysicsProbe on
 * the mover wrote down. The layer tests also ask the Physics functions directly and load a
 * PhysicsLayers from faulty JSON to see which errors reach the log. The layer numbers used in the
 * scenes rely on the game's settings, where layers 5 and 8 ignore each other.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "physics_probe.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigidbody.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

TEST(Materials, AShapesOwnBouncinessLeavesItsNeighbourOnTheDefault) {
    // Two pucks run into a lively wall; contacts bounce with the average of both shapes.
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Own","position":[-2,0,0],"components":[{"type":"Rigidbody","velocity":[5,0,0]},{"type":"SphereCollider","radius":0.4}]},
      {"name":"Plain","position":[-2,3,0],"components":[{"type":"Rigidbody","velocity":[5,0,0]},{"type":"SphereCollider","radius":0.4}]},
      {"name":"Wall","position":[0,1.5,0],"components":[{"type":"BoxCollider","size":[0.5,6,1],"bounciness":0.6}]}]})");
    game.frames(1);
    // Set while the puck is still on its way: it has 1.35 units to cover at speed 5, about 0.27 s.
    game.component<gs::SphereCollider>("Own").setBounciness(0.6f);
    game.seconds(1.0);
    EXPECT_FLOAT_EQ(game.component<gs::SphereCollider>("Plain").bounciness, 0.0f);
    // The averages are (0.6 + 0.6) / 2 = 0.6 for Own and (0 + 0.6) / 2 = 0.3 for Plain, so a speed
    // of 5 comes back as 3 and 1.5.
    EXPECT_NEAR(game.component<gs::Rigidbody>("Own").getVelocity().x, -3.0f, 0.05f);
    EXPECT_NEAR(game.component<gs::Rigidbody>("Plain").getVelocity().x, -1.5f, 0.05f);
}

struct LayerCase {
    int movingLayer;
    int restingLayer;
    bool meet;
};

class LayerFiltering : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerFiltering, SettingsDecideWhetherShapesMeet) {
    const LayerCase c = GetParam();
    TestGame game;
    game.loadJson(fmt::format(R"({{"version":1,"objects":[
      {{"name":"Mover","layer":{},"position":[-2,0,0],"components":[{{"type":"Rigidbody","velocity":[4,0,0]}},{{"type":"SphereCollider","radius":0.3}},{{"type":"PhysicsProbe"}}]}},
      {{"name":"Block","layer":{},"components":[{{"type":"BoxCollider","size":[0.5,2,1]}}]}},
      {{"name":"Zone","position":[2,0,0],"components":[{{"type":"BoxCollider","size":[1,2,1],"isTrigger":true}}]}}]}})",
                              c.movingLayer, c.restingLayer));
    // At speed 4 an unhindered mover covers 6 units, from -2 to about 4, which takes it through
    // the zone at 1.5 to 2.5. A blocked one stays left of 0.
    game.seconds(1.5);
    const auto& probe = game.component<PhysicsProbe>("Mover");
    EXPECT_EQ(probe.count("collisionEnter Block"), c.meet ? 1 : 0);
    EXPECT_EQ(probe.count("triggerEnter Zone"), c.meet ? 0 : 1) << "a mover that passed the block reaches the zone";
    EXPECT_EQ(game.get("Mover").transform().position().x < 0.0f, c.meet);
}

// The pair 5 and 8 appears both ways round, since it must not matter which of the two moves. The
// last two cases show that each of these layers still meets others.
INSTANTIATE_TEST_SUITE_P(Matrix, LayerFiltering,
                         testing::Values(LayerCase{0, 0, true}, LayerCase{5, 8, false}, LayerCase{8, 5, false},
                                         LayerCase{0, 8, true}, LayerCase{5, 5, true}));

TEST(Layers, ChangingAnObjectsLayerRefiltersItsShapes) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Mover","layer":5,"position":[-2,0,0],"components":[{"type":"Rigidbody","velocity":[4,0,0]},{"type":"SphereCollider","radius":0.3},{"type":"PhysicsProbe"}]},
      {"name":"Block","layer":8,"components":[{"type":"BoxCollider","size":[0.5,2,1]}]}]})");
    game.frames(1);
    // The block has already run a frame on a layer the mover ignores, and the mover needs about
    // 0.36 s to arrive, so the contact can only come from filtering again after the change.
    game.get("Block").setLayer(5);
    game.seconds(1.5);
    EXPECT_EQ(game.component<PhysicsProbe>("Mover").count("collisionEnter Block"), 1);
}

TEST(Layers, NamesComeFromTheSettingsAndIgnoredPairsAreSymmetric) {
    TestGame game;
    EXPECT_EQ(gs::Physics::nameToLayer(game.world(), "UI"), gs::kUiLayer);
    EXPECT_EQ(gs::Physics::layerToName(game.world(), 8), "PulledPuck");
    // An unknown name gives -1, not an error.
    EXPECT_EQ(gs::Physics::nameToLayer(game.world(), "Nothing"), -1);
    EXPECT_FALSE(gs::Physics::layersCollide(game.world(), 8, 5));
    gs::Physics::ignoreLayerCollision(game.world(), 0, 4);
    EXPECT_FALSE(gs::Physics::layersCollide(game.world(), 4, 0));
    // Passing false lifts the ignore, and naming the pair the other way round reaches the same
    // entry.
    gs::Physics::ignoreLayerCollision(game.world(), 4, 0, false);
    EXPECT_TRUE(gs::Physics::layersCollide(game.world(), 0, 4));
}

TEST(Layers, BadSettingsAreReportedWithTheirKey) {
    gs::Log log;
    gs::PhysicsLayers layers;
    // Each entry fails for its own reason: an unknown name, then a single item in place of two.
    // The third is valid and mixes a number with a name, giving layers 0 and 8.
    layers.load(gs::Json::parse(R"({"layers":{"Puck":8,"Odd":40},
                                    "collisionMatrix":{"ignore":[["Puck","Nope"],["Puck"],[0,"Puck"]]}})"),
                log);
    EXPECT_TRUE(log.contains(gs::Log::Level::Error, "layers.Odd"));
    EXPECT_TRUE(log.contains(gs::Log::Level::Error, "collisionMatrix.ignore[0]: unknown layer 'Nope'"));
    EXPECT_TRUE(log.contains(gs::Log::Level::Error, "collisionMatrix.ignore[1]: expected a pair"));
    EXPECT_FALSE(layers.collide(0, 8)) << "the good pair still applies";
    // Ignoring 0 with 8 leaves layer 8 meeting itself.
    EXPECT_TRUE(layers.collide(8, 8));
}

}  // namespace
