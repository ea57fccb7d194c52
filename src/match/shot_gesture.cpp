#include "match/shot_gesture.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input_system.h"

namespace {
constexpr float kDragPixelsPerFrame = 36.0f;
constexpr float kTurnPixelsPerFrame = 6.0f;
constexpr int kMostDragFrames = 90;
constexpr int kHoldFrames = 3;  // held still at full aim before letting go

// One step of at most `most` from `from` toward `to`.
float toward(float from, float to, float most) { return from + std::copysign(std::min(most, std::abs(to - from)), to - from); }
}  // namespace

void ShotGesture::press(gs::InputSystem& input, glm::vec2 puck, float laneXPixels, float pullYPixels) {
    pointer = puck;
    laneX = laneXPixels;
    pullY = pullYPixels;
    input.injectPointer(pointerId, gs::PointerPhase::Down, pointer);
    phase = Phase::Lining;
    phaseFrames = 0;
}

void ShotGesture::movePointer(gs::InputSystem& input, glm::vec2 to) {
    pointer = to;
    input.injectPointer(pointerId, gs::PointerPhase::Move, pointer);
}

void ShotGesture::release(gs::InputSystem& input) {
    if (phase != Phase::Idle) input.injectPointer(pointerId, gs::PointerPhase::Up, pointer);
    phase = Phase::Idle;
}

bool ShotGesture::step(gs::InputSystem& input, bool bound, const std::function<float()>& aimPixels) {
    switch (phase) {
    case Phase::Idle:
        return false;
    case Phase::Lining:
        // Sideways first: a free drag follows the pointer, a pull would turn the puck.
        movePointer(input, {toward(pointer.x, laneX, kDragPixelsPerFrame), pointer.y});
        if (std::abs(laneX - pointer.x) < 0.5f) phase = Phase::Dragging;
        return false;
    case Phase::Dragging:
        // Straight onto the band: the pointer keeps the lane's x, so nothing turns yet.
        movePointer(input, {pointer.x, toward(pointer.y, pullY, kDragPixelsPerFrame)});
        if (++phaseFrames > kMostDragFrames) {
            release(input);
        } else if (std::abs(pullY - pointer.y) < 0.5f && bound) {
            phase = Phase::Aiming;
            turnLeft = aimPixels();
        }
        return false;
    case Phase::Aiming: {
        const float step = std::clamp(turnLeft, -kTurnPixelsPerFrame, kTurnPixelsPerFrame);
        movePointer(input, {pointer.x + step, pointer.y});
        turnLeft -= step;
        if (std::abs(turnLeft) < 0.01f) {
            phase = Phase::Releasing;
            phaseFrames = 0;
        }
        return false;
    }
    case Phase::Releasing:
        if (++phaseFrames < kHoldFrames) return false;
        release(input);
        return true;
    }
    return false;
}
