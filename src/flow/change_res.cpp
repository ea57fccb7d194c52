/*
 * Sizes and places the main camera from a stored half-width and half-height. start can first
 * measure these from the camera itself, and update then repeats the fit, so a changed aspect ratio
 * is picked up, unless inspectorEditing holds it off.
 */
#include "flow/change_res.h"

#include "platform/camera/camera.h"
#include "platform/data/component_table.h"

GS_COMPONENT(changeRes);

namespace {
// The half-height a screen wider than the design keeps its bound at.
constexpr float kWideScreenHalfHeight = 6.3f;
}  // namespace

void changeRes::start() {
    if (!SetValueAtStart) return;
    gs::Camera* camera = gs::Camera::main(world());
    if (!camera) return;
    const float s = camera->orthographicSize;
    const float r = camera->aspect();
    CamPos = camera->transform().position();
    Dh = s;
    DwTem = s * r;
    if (Dw < s * r) {
        Dw = s * r;
        Dh = kWideScreenHalfHeight;
    }
    fit();
}

void changeRes::update() {
    if (!inspectorEditing) fit();
}

void changeRes::fit() {
    gs::Camera* camera = gs::Camera::main(world());
    if (!camera) return;
    const float r = camera->aspect();
    if (maintainWidth) {
        if (r > 0.0f) camera->orthographicSize = Dw / r;
        if (keepHeight && camera->orthographicSize < Dh) camera->orthographicSize = Dh;
        // With Dw 3, Dh 5, an aspect of 0.5 and adaptPosition 1, the size becomes 6 and y becomes
        // -1, so the top edge stays at 5.
        camera->transform().setPosition({CamPos.x, adaptPosition * (Dh - camera->orthographicSize), CamPos.z});
    } else {
        camera->transform().setPosition({adaptPosition * (Dh - camera->orthographicSize * r), CamPos.y, CamPos.z});
    }
}
