#pragma once
#include <optional>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody_2d.h"

// Moves its object's 2D body by the "Horizontal" and "Vertical" axes (arrow
// keys or WASD), or toward a finger or the mouse held down, Speed units a
// second, with kinematic moves. A frame whose
// move has not been stepped yet adds to it, so frames between physics steps
// lose nothing.
class PlayerController : public gs::Behaviour {
public:
    float Speed = 1.0f;
    gs::Ref<gs::Rigidbody2D> _rigidbody;  // run-time

    void start() override;
    void update() override;

    template <class T> static void describe(T& t) {
        t.field("Speed", &PlayerController::Speed);
        t.state("_rigidbody", &PlayerController::_rigidbody);
    }

private:
    std::optional<glm::vec2> towardTouch(glm::vec2 here) const;

    glm::vec2 pendingTarget_{0.0f};  // the last move asked for
    glm::vec2 seenAt_{0.0f};         // where the body was when it was asked
    bool pending_ = false;
};
