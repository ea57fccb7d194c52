#pragma once
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/game_object.h"
#include "platform/data/template.h"

enum class SegmentSelectionMode { RoundRobin = 0, Random = 1 };
inline std::vector<std::pair<SegmentSelectionMode, const char*>> enumNames(SegmentSelectionMode) {
    return {{SegmentSelectionMode::RoundRobin, "RoundRobin"}, {SegmentSelectionMode::Random, "Random"}};
}

// How a path whose length is not a whole number of segments is filled: the
// nearest count, one more (segments shrunk to fit) or one fewer (stretched).
enum class LineOverflowMode { Round = 0, Shrink = 1, Extend = 2 };
inline std::vector<std::pair<LineOverflowMode, const char*>> enumNames(LineOverflowMode) {
    return {{LineOverflowMode::Round, "Round"}, {LineOverflowMode::Shrink, "Shrink"}, {LineOverflowMode::Extend, "Extend"}};
}

// The settings of a rope: a chain of linked segments along a path. The
// chain itself is built from them at run time (RopeBuilder) as the children
// of this object; Rope does nothing by itself.
class Rope : public gs::Behaviour {
public:
    // Segment templates: a root with a SpriteRenderer (its width is the
    // segment's length, along the segment's x), a Rigidbody2D and a shape.
    std::vector<gs::Template> SegmentsPrefabs;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    bool useBendLimit = true;
    int bendLimit = 45;  // degrees either way between neighbours
    bool HangFirstSegment = false;
    glm::vec2 FirstSegmentConnectionAnchor{0.0f};  // from the rope's first end, in the segment's own space
    glm::vec2 LastSegmentConnectionAnchor{0.0f};   // from the rope's last end
    bool HangLastSegment = false;
    bool BreakableJoints = false;
    float BreakForce = 100.0f;
    float overlapFactor = 0.0f;  // share of a segment's length it overlaps each neighbour
    std::vector<glm::vec3> nodes{{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};  // the path, in this object's space
    bool EnablePhysics = true;

    template <class T> static void describe(T& t) {
        t.field("SegmentsPrefabs", &Rope::SegmentsPrefabs);
        t.field("SegmentsMode", &Rope::SegmentsMode);
        t.field("OverflowMode", &Rope::OverflowMode);
        t.field("useBendLimit", &Rope::useBendLimit);
        t.field("bendLimit", &Rope::bendLimit);
        t.field("HangFirstSegment", &Rope::HangFirstSegment);
        t.field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor);
        t.field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor);
        t.field("HangLastSegment", &Rope::HangLastSegment);
        t.field("BreakableJoints", &Rope::BreakableJoints);
        t.field("BreakForce", &Rope::BreakForce);
        t.field("overlapFactor", &Rope::overlapFactor);
        t.field("nodes", &Rope::nodes);
        t.field("EnablePhysics", &Rope::EnablePhysics);
    }
};
