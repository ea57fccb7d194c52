#pragma once
#include <glm/glm.hpp>

#include "platform/camera/camera_view.h"
#include "platform/core/game_object.h"

namespace gs {

class World;

// An orthographic camera at its object's position, looking along its +z
// (from negative z toward the table). Conversions use the screen's size.
class Camera : public Behaviour {
public:
    float orthographicSize = 8.0f;  // half the view height in world units
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    // The first active camera of the world tagged "MainCamera", else its first active camera.
    static Camera* main(const World& world);

    float aspect() const;  // width / height of the screen
    CameraView view() const;
    // Window pixels (y down) and z = depth in front of the camera -> world point
    // (its z is the camera's z + depth).
    glm::vec3 screenToWorld(glm::vec3 screen) const { return view().screenToWorld(screen); }
    // World point -> window pixels and z = depth in front of the camera.
    glm::vec3 worldToScreen(glm::vec3 world) const { return view().worldToScreen(world); }

    void onEnable() override;
    void onDisable() override;

    template <class T>
    static void describe(T& t) {
        t.field("orthographicSize", &Camera::orthographicSize);
        t.field("backgroundColor", &Camera::backgroundColor);
    }
};

// The main camera's view, or the default view (at z = -10, size 8) when the world has no camera.
CameraView mainCameraView(const World& world);

}  // namespace gs
