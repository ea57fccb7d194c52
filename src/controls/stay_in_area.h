#pragma once
#include <glm/vec2.hpp>

#include "platform/core/game_object.h"

// Keeps its object inside a rectangle of the world (a paddle that a kinematic
// move would carry through the walls), after the frame's moves.
class StayInArea : public gs::Behaviour {
public:
    glm::vec2 min{-1.0f}, max{1.0f};

    void lateUpdate() override;

    template <class T> static void describe(T& t) {
        t.field("min", &StayInArea::min);
        t.field("max", &StayInArea::max);
    }
};
