#pragma once
#include "platform/core/engine_system.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_scene.h"

namespace gs {

class Behaviour;

// The physics of one world: the table world (the game's "3D" bodies, no
// gravity in the plane) and the screen-space and rope world (gravity -9.81
// along y), stepped in that order at every fixed step, each followed by its
// events. Layers come from the settings document.
class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem(World& world, const Json& settings);
    const char* name() const override { return "physics"; }

    void physicsStep(float seconds) override;

    PhysicsScene& scene(PhysicsSpace space) { return space == PhysicsSpace::Table ? table_ : screen_; }
    PhysicsLayers& layers() { return layers_; }
    const PhysicsLayers& layers() const { return layers_; }

private:
    PhysicsLayers layers_;
    PhysicsScene table_;
    PhysicsScene screen_;
};

// The physics scene a component of that space joins: its world's, or null
// when the world has no physics.
PhysicsScene* physicsSceneFor(const Behaviour& component, PhysicsSpace space);

}  // namespace gs
