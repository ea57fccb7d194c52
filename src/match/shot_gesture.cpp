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

// A phase that ends within the frame hands the rest of the frame to the next,
// so a gesture takes as long at 30 frames a second as at 60. The pointer moves
// once a frame, to where the hand is at the frame's end.
bool ShotGesture::step(gs::InputSystem& input, float seconds, bool bound, const std::function<float()>& aimPixels) {
    glm::vec2 to = pointer;
    bool shot = false;
    float left = seconds;
    // Moves `at` toward `target` at `speed` a second for what is left of the frame; true once there.
    const auto reach = [&left](float& at, float target, float speed) {
        const float distance = std::abs(target - at);
        const float most = speed * left;
        at = toward(at, target, most);
        if (distance >= most) left = 0.0f;
        else left -= distance / speed;
        return std::abs(target - at) < 0.5f;
    };
    bool goOn = true;
    while (goOn && phase != Phase::Idle) {
        goOn = false;
        switch (phase) {
        case Phase::Idle:
            break;
        case Phase::Lining:
            // Sideways first: a free drag follows the pointer, a pull would turn the puck.
            if (reach(to.x, laneX, pace.dragPixels)) {
                phase = Phase::Dragging;
                goOn = left > 0.0f;
            }
            break;
        case Phase::Dragging: {
            // Straight onto the band: the pointer keeps the lane's x, so nothing turns yet.
            // The band's touch is known once a frame, so aiming starts on a later frame.
            const bool wasThere = std::abs(pullY - to.y) < 0.5f;
            const float before = left;
            reach(to.y, pullY, pace.dragPixels);
            phaseSeconds += before;
            if (phaseSeconds > kMostDragSeconds) {
                pointer = to;
                release(input);
                return false;
            }
            if (wasThere && bound) {
                phase = Phase::Aiming;
                turnLeft = aimPixels();
                left = before;
                goOn = true;
            }
            break;
        }
        case Phase::Aiming: {
            const float most = pace.turnPixels * left;
            const float step = std::clamp(turnLeft, -most, most);
            to.x += step;
            turnLeft -= step;
            left -= std::abs(step) / pace.turnPixels;
            if (std::abs(turnLeft) < 0.01f) {
                phase = Phase::Releasing;
                phaseSeconds = 0.0f;
                goOn = left > 0.0f;
            }
            break;
        }
        case Phase::Releasing:
            phaseSeconds += left;
            left = 0.0f;
            if (phaseSeconds >= pace.holdSeconds - 1e-4f) shot = true;
            break;
        }
    }
    if (to != pointer) movePointer(input, to);
    if (!shot) return false;
    release(input);
    return true;
}
