#pragma once
#include "controls/rope.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody_2d.h"


// What the two rope movers share: at start they find the rope's first
// segment (the first child of the rope's object; the rope on their own object
// when none is set) and make its body kinematic, so they alone move it.
class RopeMover : public gs::Behaviour {
public:
    gs::Ref<Rope> rope;
    gs::Ref<gs::GameObject> firstSegment;  // run-time

    void start() override;

    template <class T> static void describe(T& t) {
        t.field("rope", &RopeMover::rope);
        t.state("firstSegment", &RopeMover::firstSegment);
    }

protected:
    // The first segment's body, or null without a rope.
    gs::Rigidbody2D* firstBody() const;
};
