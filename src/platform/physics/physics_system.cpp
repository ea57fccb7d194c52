/*
 * Owns the layer table and the two physics scenes of a world, and answers the static layer calls
 * by looking the system up in the world's services. A world without that service gets neutral
 * answers instead of an error: no scene, layer -1, an empty name, every pair colliding.
 */
#include "platform/physics/physics_system.h"

#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace gs {

namespace {
constexpr float kScreenGravity = -9.81f;
}

// Both scenes take layers_ by reference, so it must stay declared ahead of them; the settings are
// loaded into that same object afterwards.
PhysicsSystem::PhysicsSystem(World& world, const Json& settings)
    : table_(PhysicsSpace::Table, layers_, {0.0f, 0.0f}), screen_(PhysicsSpace::Screen, layers_, {0.0f, kScreenGravity}) {
    layers_.load(settings, world.log());
}

void PhysicsSystem::physicsStep(float seconds) {
    table_.step(seconds);
    screen_.step(seconds);
}

PhysicsScene* physicsSceneFor(const Behaviour& component, PhysicsSpace space) {
    PhysicsSystem* system = component.gameObject().world().service<PhysicsSystem>();
    return system ? &system->scene(space) : nullptr;
}

int Physics::nameToLayer(const World& world, std::string_view name) {
    const PhysicsSystem* system = world.service<PhysicsSystem>();
    return system ? system->layers().nameToLayer(name) : -1;
}

std::string Physics::layerToName(const World& world, int layer) {
    const PhysicsSystem* system = world.service<PhysicsSystem>();
    return system ? system->layers().layerToName(layer) : std::string();
}

bool Physics::layersCollide(const World& world, int a, int b) {
    const PhysicsSystem* system = world.service<PhysicsSystem>();
    return !system || system->layers().collide(a, b);
}

void Physics::ignoreLayerCollision(World& world, int a, int b, bool ignore) {
    PhysicsSystem* system = world.service<PhysicsSystem>();
    if (!system) return;
    system->layers().setCollision(a, b, !ignore);
    // Contacts that already exist were judged by the old matrix, so both scenes check theirs
    // again.
    system->scene(PhysicsSpace::Table).refilterAll();
    system->scene(PhysicsSpace::Screen).refilterAll();
}

}  // namespace gs
