#include "match/shot_gesture.h"

#include <algorithm>
#include <cmath>

#include "match/puck_steps.h"
#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"

namespace {
constexpr float kMostDragSeconds = 1.5f;  // a pull that has not reached the band by then is given up

// One step of at most `most` from `from` toward `to`.
float toward(float from, float to, float most) { return from + std::copysign(std::min(most, std::abs(to - from)), to - from); }
}  // namespace

ShotGesture::Pace ShotGesture::paceOf(const PlayerModel& model, const gs::World& world) {
    float pixelsPerUnit = 90.0f;
    if (const gs::Camera* camera = gs::Camera::main(world))
        pixelsPerUnit = std::abs(camera->worldToScreen({1.0f, 0.0f, 0.0f}).x - camera->worldToScreen({0.0f, 0.0f, 0.0f}).x);
    return {model.handSpeed * pixelsPerUnit, aimPixels(model.aimSpeed, world), model.holdTime};
}

float ShotGesture::aimPixels(float degrees, const gs::World& world) {
    const gs::InputSystem* input = world.service<gs::InputSystem>();
    const float axisPerPixel = input ? input->axisPerPixel() : 0.1f;
    return puck_steps::aimReadingFor(degrees) / axisPerPixel;
}

void ShotGesture::press(gs::InputSystem& input, glm::vec2 puck, float laneXPixels, float pullYPixels) {
    pointer = puck;
    laneX = laneXPixels;
    pullY = pullYPixels;
    send(input, gs::PointerPhase::Down);
    phase = Phase::Lining;
    phaseSeconds = 0.0f;
}

// A replay brings the pointer from its recording: the player only watches.
void ShotGesture::send(gs::InputSystem& input, gs::PointerPhase phase) const {
    if (!input.replaying()) input.injectPointer(pointerId, phase, pointer);
}

void ShotGesture::movePointer(gs::InputSystem& input, glm::vec2 to) {
    pointer = to;
    send(input, gs::PointerPhase::Move);
}

void ShotGesture::release(gs::InputSystem& input) {
    if (phase != Phase::Idle) send(input, gs::PointerPhase::Up);
    phase = Phase::Idle;
}

bool ShotGesture::step(gs::InputSystem& input, float seconds, bool bound, const std::function<float()>& aimPixels) {
    const float drag = pace.dragPixels * seconds;
    switch (phase) {
    case Phase::Idle:
        return false;
    case Phase::Lining:
        // Sideways first: a free drag follows the pointer, a pull would turn the puck.
        movePointer(input, {toward(pointer.x, laneX, drag), pointer.y});
        if (std::abs(laneX - pointer.x) < 0.5f) phase = Phase::Dragging;
        return false;
    case Phase::Dragging:
        // Straight onto the band: the pointer keeps the lane's x, so nothing turns yet.
        movePointer(input, {pointer.x, toward(pointer.y, pullY, drag)});
        phaseSeconds += seconds;
        if (phaseSeconds > kMostDragSeconds) {
            release(input);
        } else if (std::abs(pullY - pointer.y) < 0.5f && bound) {
            phase = Phase::Aiming;
            turnLeft = aimPixels();
        }
        return false;
    case Phase::Aiming: {
        const float most = pace.turnPixels * seconds;
        const float step = std::clamp(turnLeft, -most, most);
        movePointer(input, {pointer.x + step, pointer.y});
        turnLeft -= step;
        if (std::abs(turnLeft) < 0.01f) {
            phase = Phase::Releasing;
            phaseSeconds = 0.0f;
        }
        return false;
    }
    case Phase::Releasing:
        phaseSeconds += seconds;
        if (phaseSeconds < pace.holdSeconds - 1e-4f) return false;
        release(input);
        return true;
    }
    return false;
}
