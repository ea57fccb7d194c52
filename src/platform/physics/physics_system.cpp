#include "platform/physics/physics_system.h"

#include <limits>

#include "platform/app/engine.h"
#include "platform/input/camera.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_shape.h"

namespace gs {

namespace {
constexpr float kScreenGravity = -9.81f;
}

PhysicsSystem::PhysicsSystem(Engine& engine)
    : table_(PhysicsSpace::Table, layers_, {0.0f, 0.0f}), screen_(PhysicsSpace::Screen, layers_, {0.0f, kScreenGravity}) {
    layers_.load(engine.settings());
}

void PhysicsSystem::physicsStep(float seconds) {
    table_.step(seconds);
    screen_.step(seconds);
}

PhysicsSystem* physicsSystem() {
    Engine* engine = currentEngine();
    return engine ? engine->system<PhysicsSystem>() : nullptr;
}

PhysicsScene* physicsSceneFor(const Behaviour& component, PhysicsSpace space) {
    Engine* engine = currentEngine();
    if (!engine || &engine->world() != &component.gameObject().world()) return nullptr;
    PhysicsSystem* system = engine->system<PhysicsSystem>();
    return system ? &system->scene(space) : nullptr;
}

PhysicsShape* Physics::pickTopmost(glm::vec2 worldPoint) {
    PhysicsSystem* system = physicsSystem();
    if (!system) return nullptr;
    const float cameraZ = mainCameraView().position.z;
    std::vector<PhysicsShape*> found;
    system->scene(PhysicsSpace::Table).shapesAt(worldPoint, found);
    system->scene(PhysicsSpace::Screen).shapesAt(worldPoint, found);
    PhysicsShape* best = nullptr;
    float bestZ = std::numeric_limits<float>::infinity();
    for (PhysicsShape* shape : found) {
        if (shape->gameObject().layer() == kIgnoreRaycastLayer) continue;
        const float z = shape->transform().position().z;
        if (z < cameraZ) continue;
        if (!best || z < bestZ || (z == bestZ && shape->serial() > best->serial())) {
            best = shape;
            bestZ = z;
        }
    }
    return best;
}

int Physics::nameToLayer(std::string_view name) {
    PhysicsSystem* system = physicsSystem();
    return system ? system->layers().nameToLayer(name) : PhysicsLayers().nameToLayer(name);
}

std::string Physics::layerToName(int layer) {
    PhysicsSystem* system = physicsSystem();
    return system ? system->layers().layerToName(layer) : PhysicsLayers().layerToName(layer);
}

bool Physics::layersCollide(int a, int b) {
    PhysicsSystem* system = physicsSystem();
    return !system || system->layers().collide(a, b);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    PhysicsSystem* system = physicsSystem();
    if (!system) return;
    system->layers().setCollision(a, b, !ignore);
    system->scene(PhysicsSpace::Table).refilterAll();
    system->scene(PhysicsSpace::Screen).refilterAll();
}

}  // namespace gs
