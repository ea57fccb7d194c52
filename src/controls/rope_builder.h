#pragma once
#include <vector>

#include "platform/core/game_object.h"

class Rope;

// Builds the chain of the Rope on the same object when the object wakes, so
// the chain is there before any component starts: segments picked from the
// templates, laid along the path end to end, each hinged to the one before
// (with the bend limit, breakable when asked), the ends hung if asked.
class RopeBuilder : public gs::Behaviour {
public:
    int segmentCount = 0;  // run-time: segments built

    void awake() override;

    template <class T> static void describe(T& t) { t.state("segmentCount", &RopeBuilder::segmentCount); }

private:
    void discard(const std::vector<gs::GameObject*>& segments);
    void link(const Rope& rope, gs::GameObject& segment, gs::GameObject* previous, float step, bool first, bool last);
};
