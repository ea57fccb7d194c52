#pragma once
#include "platform/core/game_object.h"

// Builds the chain of the Rope on the same object when the object wakes, so
// the chain is there before any component starts: segments picked from the
// templates, laid along the path end to end, each hinged to the one before
// (with the bend limit, breakable when asked), the ends hung if asked.
class RopeBuilder : public gs::Behaviour {
public:
    int segmentCount = 0;  // run-time: segments built

    void awake() override;

    template <class T> static void describe(T& t) { t.state("segmentCount", &RopeBuilder::segmentCount); }
};
