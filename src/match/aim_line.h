#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/data/template.h"

class SlingShotBand;

// Shows where a pulled puck will go: a row of dots from the puck along its
// shooting direction to the wall, and on through the gap when the line passes
// between its posts. It sits on a band's object and shows while that band
// holds a puck; `forward` is +1 for the near band (shots along the puck's up
// direction) and -1 for the far band.
class AimLine : public gs::Behaviour {
public:
    gs::Template dot;        // one dot of the line
    int count = 16;          // dots at the most
    float spacing = 0.42f;   // world units between dots
    float beyond = 2.5f;     // how far past the gap the line goes on
    float clearance = 0.53f; // a post's and a puck's radius: the centre line must pass this far inside the posts
    float forward = 1.0f;

    std::vector<gs::Ref<gs::GameObject>> dots;  // run-time

    void start() override;
    void lateUpdate() override;

    template <class T> static void describe(T& t) {
        t.field("dot", &AimLine::dot);
        t.field("count", &AimLine::count);
        t.field("spacing", &AimLine::spacing);
        t.field("beyond", &AimLine::beyond);
        t.field("clearance", &AimLine::clearance);
        t.field("forward", &AimLine::forward);
        t.state("dots", &AimLine::dots);
    }

private:
    // How far along `direction` from `from` the line is drawn: to the wall, or
    // through the gap and `beyond` it.
    float reach(glm::vec2 from, glm::vec2 direction) const;
    void hide();
};
