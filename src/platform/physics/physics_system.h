#pragma once
#include "platform/app/engine_system.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_scene.h"

namespace gs {

class Behaviour;
class Engine;

// The engine's physics: the table world (the game's "3D" bodies, no gravity
// in the plane) and the screen-space and rope world (gravity -9.81 along y),
// stepped in that order at every fixed step, each followed by its events.
class PhysicsSystem : public EngineSystem {
public:
    explicit PhysicsSystem(Engine& engine);
    const char* name() const override { return "physics"; }

    void physicsStep(float seconds) override;

    PhysicsScene& scene(PhysicsSpace space) { return space == PhysicsSpace::Table ? table_ : screen_; }
    PhysicsLayers& layers() { return layers_; }

private:
    PhysicsLayers layers_;
    PhysicsScene table_;
    PhysicsScene screen_;
};

// The physics system of the running engine, or null (no engine, or a
// component of some other world).
PhysicsSystem* physicsSystem();
PhysicsScene* physicsSceneFor(const Behaviour& component, PhysicsSpace space);

}  // namespace gs
