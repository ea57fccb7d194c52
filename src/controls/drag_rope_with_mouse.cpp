#include "controls/drag_rope_with_mouse.h"

#include "platform/camera/camera.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"

GS_COMPONENT(DragRopeWithMouse);

void DragRopeWithMouse::update() {
    gs::Rigidbody2D* body = firstBody();
    // Until a pointer shows up the rope hangs where it was laid, whole.
    if (!body || !input().pointerKnown()) return;
    const glm::vec3 pointer = gs::mainCameraView(world()).screenToWorld(glm::vec3(input().pointerPosition(), 0.0f));
    body->movePosition(glm::vec2(pointer));
}
