/*
 * Keeps a list of the enabled cameras, picks the main one from it and describes a camera as a
 * CameraView. The list is filled by onEnable and emptied by onDisable, and its order decides
 * between equals.
 */
#include "platform/input/camera.h"

#include <algorithm>
#include <vector>

#include "platform/app/screen.h"
#include "platform/data/component_registry.h"

namespace gs {

namespace {
// Enabled cameras in the order they were enabled.
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// A tagged camera wins even over one enabled earlier; without a tag the earliest enabled camera
// serves. Destroyed cameras may still be listed, so both passes skip them.
Camera* Camera::main() {
    const auto& cameras = enabledCameras();
    for (Camera* c : cameras)
        if (!c->destroyed() && c->gameObject().compareTag("MainCamera")) return c;
    for (Camera* c : cameras)
        if (!c->destroyed()) return c;
    return nullptr;
}

void Camera::onEnable() { enabledCameras().push_back(this); }
void Camera::onDisable() { std::erase(enabledCameras(), this); }

float Camera::aspect() const { return screen().aspect(); }

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.orthographicSize = orthographicSize;
    v.width = static_cast<float>(screen().width);
    v.height = static_cast<float>(screen().height);
    return v;
}

// Without a camera the view keeps its default placement and takes only the screen size.
CameraView mainCameraView() {
    if (const Camera* camera = Camera::main()) return camera->view();
    CameraView v;
    v.width = static_cast<float>(screen().width);
    v.height = static_cast<float>(screen().height);
    return v;
}

}  // namespace gs

using gs::Camera;
GS_COMPONENT(Camera);
