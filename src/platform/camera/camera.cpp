/*
 * Tracks the enabled cameras of each world and turns the main one into a CameraView. onEnable()
 * and onDisable() keep the list that main() searches, and mainCameraView() falls back to a default
 * view when main() finds none.
 */
#include "platform/camera/camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"

namespace gs {

namespace {
// A world's enabled cameras in the order they were enabled.
struct EnabledCameras {
    // Plain pointers that own nothing, so a camera must go through onDisable() before its memory
    // is freed.
    std::vector<Camera*> list;
};

std::vector<Camera*>& enabledCameras(const World& world) {
    return world.local<EnabledCameras>().list;
}
}  // namespace

// The tag wins over the order: with an untagged camera enabled first and a tagged one second, the
// second is returned. Without a tag, the earliest enabled camera is used.
Camera* Camera::main(const World& world) {
    const auto& cameras = enabledCameras(world);
    for (Camera* c : cameras)
        if (!c->destroyed() && c->gameObject().compareTag("MainCamera")) return c;
    for (Camera* c : cameras)
        if (!c->destroyed()) return c;
    return nullptr;
}

void Camera::onEnable() { enabledCameras(world()).push_back(this); }
void Camera::onDisable() { std::erase(enabledCameras(world()), this); }

float Camera::aspect() const { return screenOf(world()).aspect(); }

CameraView Camera::view() const {
    const Screen& screen = screenOf(world());
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.orthographicSize = orthographicSize;
    v.width = static_cast<float>(screen.width);
    v.height = static_cast<float>(screen.height);
    return v;
}

CameraView mainCameraView(const World& world) {
    if (const Camera* camera = Camera::main(world)) return camera->view();
    const Screen& screen = screenOf(world);
    // Only the screen size is filled in; the rest keeps CameraView's defaults.
    CameraView v;
    v.width = static_cast<float>(screen.width);
    v.height = static_cast<float>(screen.height);
    return v;
}

}  // namespace gs

using gs::Camera;
GS_COMPONENT(Camera);
