#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody_2d.h"

// Moves its object's 2D body by the "Horizontal" and "Vertical" axes (arrow
// keys or WASD), Speed units a second, with kinematic moves.
class PlayerController : public gs::Behaviour {
public:
    float Speed = 1.0f;
    gs::Ref<gs::Rigidbody2D> _rigidbody;  // run-time

    void start() override;
    void update() override;

    template <class T> static void describe(T& t) {
        t.field("Speed", &PlayerController::Speed);
        t.field("_rigidbody", &PlayerController::_rigidbody);
    }
};
