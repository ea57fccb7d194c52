/*
 * Converts the window point to world x and y through the main camera, gathers the shapes there
 * from both physics scenes, and keeps the best in one pass.
 */
#include "platform/physics/picking.h"

#include <limits>
#include <vector>

#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_shape.h"
#include "platform/physics/physics_system.h"

namespace gs {

PhysicsShape* pickShape(const World& world, glm::vec2 screenPixels) {
    PhysicsSystem* system = world.service<PhysicsSystem>();
    if (!system) return nullptr;
    const CameraView view = mainCameraView(world);
    const glm::vec2 at(view.screenToWorld(glm::vec3(screenPixels, 0.0f)));
    std::vector<PhysicsShape*> found;
    system->scene(PhysicsSpace::Table).shapesAt(at, found);
    system->scene(PhysicsSpace::Screen).shapesAt(at, found);
    PhysicsShape* best = nullptr;
    float bestZ = std::numeric_limits<float>::infinity();
    for (PhysicsShape* shape : found) {
        if (shape->gameObject().layer() == kIgnoreRaycastLayer) continue;
        const float z = shape->transform().position().z;
        // A shape exactly at the camera's z still counts.
        if (z < view.position.z) continue;
        // The serial settles equal depths, so the order of the list does not: with z 2 serial 5, z
        // 2 serial 9 and z 3 serial 12, serial 9 wins.
        if (!best || z < bestZ || (z == bestZ && shape->serial() > best->serial())) {
            best = shape;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace gs
