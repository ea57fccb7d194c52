#include "controls/rope_builder.h"

#include <cmath>
#include <optional>

#include "controls/rope.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/physics/joint_2d.h"
#include "platform/physics/physics_limits.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

GS_COMPONENT(RopeBuilder);

namespace {
// A tiny segment on a long path must not build without end.
constexpr size_t kMostSegments = 400;

// A path through points, walked by length.
class Path {
public:
    explicit Path(std::vector<glm::vec2> points) : points_(std::move(points)) {
        for (size_t i = 1; i < points_.size(); ++i) length_ += glm::distance(points_[i - 1], points_[i]);
    }
    float length() const { return length_; }
    glm::vec2 at(float along) const {
        for (size_t i = 1; i < points_.size(); ++i) {
            const float piece = glm::distance(points_[i - 1], points_[i]);
            if (along <= piece && piece > 0.0f) return glm::mix(points_[i - 1], points_[i], along / piece);
            along -= piece;
        }
        return points_.back();
    }

private:
    std::vector<glm::vec2> points_;
    float length_ = 0.0f;
};

// The segment's length along its own x: its picture's width.
float lengthOf(const gs::GameObject& segment) {
    const auto* picture = segment.getComponent<gs::SpriteRenderer>();
    return picture ? picture->drawnSize().x * segment.transform().localScale().x : 0.0f;
}

// The rope's path in the world, or nothing (logged) when it cannot carry a chain.
std::optional<Path> pathOf(const RopeBuilder& builder, const Rope& rope) {
    if (rope.SegmentsPrefabs.empty() || rope.nodes.size() < 2) {
        builder.log().error("CONTROLS: the Rope on '{}' needs SegmentsPrefabs and at least two nodes", builder.gameObject().path());
        return std::nullopt;
    }
    std::vector<glm::vec2> points;
    for (const glm::vec3& node : rope.nodes) points.emplace_back(builder.transform().transformPoint(node));
    Path path(std::move(points));
    if (!(path.length() > 0.0f)) {
        builder.log().error("CONTROLS: the Rope on '{}' has a path of no length", builder.gameObject().path());
        return std::nullopt;
    }
    return path;
}

// The segments, children of the rope, and each one's share of the path: its length less the overlap.
struct Chain {
    std::vector<gs::GameObject*> segments;
    std::vector<float> steps;
    float covered = 0.0f;

    void discard(gs::World& world) {
        for (gs::GameObject* segment : segments) world.destroy(segment);
        segments.clear();
    }
};

// Segments in their picked order until they cover the path; nothing (logged,
// the segments made so far destroyed) when they cannot.
std::optional<Chain> coverPath(RopeBuilder& builder, const Rope& rope, const Path& path) {
    Chain chain;
    const size_t kinds = rope.SegmentsPrefabs.size();
    while (chain.covered < path.length() && chain.segments.size() < kMostSegments) {
        const size_t pick = rope.SegmentsMode == SegmentSelectionMode::RoundRobin
                                ? chain.segments.size() % kinds
                                : static_cast<size_t>(builder.random().range(0, static_cast<int>(kinds)));
        gs::GameObject* segment = gs::instantiate(builder.world(), rope.SegmentsPrefabs[pick], &builder.gameObject());
        if (!segment) return std::nullopt;  // instantiate has logged the data error
        chain.segments.push_back(segment);
        const float step = lengthOf(*segment) * (1.0f - rope.overlapFactor);
        if (!(step > 0.0f) || step > gs::kLargestShape) {
            builder.log().error("CONTROLS: segment template {} of the Rope on '{}' has no length or one beyond {} (a SpriteRenderer's width)",
                                rope.SegmentsPrefabs[pick].path(), builder.gameObject().path(), gs::kLargestShape);
            chain.discard(builder.world());
            return std::nullopt;
        }
        chain.steps.push_back(step);
        chain.covered += step;
    }
    // Stretching the links over a longer path would make links of any size,
    // on which the physics spends without end.
    if (chain.covered < path.length()) {
        builder.log().error("CONTROLS: the Rope on '{}' needs more than {} segments for its path of length {} (field 'nodes')",
                            builder.gameObject().path(), kMostSegments, path.length());
        chain.discard(builder.world());
        return std::nullopt;
    }
    return chain;
}

// The last piece stays when it is needed to shrink the chain onto the path,
// or when it is nearer than leaving it out.
void dropSurplusSegment(gs::World& world, const Rope& rope, const Path& path, Chain& chain) {
    const float without = chain.covered - chain.steps.back();
    const bool dropLast = chain.segments.size() > 1 &&
                          (rope.OverflowMode == LineOverflowMode::Extend ||
                           (rope.OverflowMode == LineOverflowMode::Round && path.length() - without < chain.covered - path.length()));
    if (!dropLast) return;
    world.destroy(chain.segments.back());
    chain.segments.pop_back();
    chain.steps.pop_back();
    chain.covered = without;
}
// Each segment is hinged at its back end to the one before; the rope's ends
// are hinged to the world where they lie when asked.
void link(const RopeBuilder& builder, const Rope& rope, gs::GameObject& segment, gs::GameObject* previous, float step, bool first,
          bool last) {
    auto* body = segment.getComponent<gs::Rigidbody2D>();
    if (!body) {
        builder.log().error("CONTROLS: segment '{}' of a Rope has no Rigidbody2D", segment.path());
        return;
    }
    if (!rope.EnablePhysics) {
        body->setKinematic(true);
        return;
    }
    const glm::vec2 back{-0.5f * step, 0.0f}, front{0.5f * step, 0.0f};
    if (previous) {
        auto* hinge = segment.addComponent<gs::HingeJoint2D>();
        hinge->connectedBody = previous->getComponent<gs::Rigidbody2D>();
        hinge->anchor = back;
        hinge->useLimits = rope.useBendLimit;
        hinge->lowerAngle = -static_cast<float>(rope.bendLimit);
        hinge->upperAngle = static_cast<float>(rope.bendLimit);
        if (rope.BreakableJoints) hinge->breakForce = rope.BreakForce;
    }
    if (first && rope.HangFirstSegment) segment.addComponent<gs::HingeJoint2D>()->anchor = back + rope.FirstSegmentConnectionAnchor;
    if (last && rope.HangLastSegment) segment.addComponent<gs::HingeJoint2D>()->anchor = front + rope.LastSegmentConnectionAnchor;
}

// The segments, stretched or shrunk alike to fit, end to end along the path,
// each turned along its piece and hinged to the one before.
void layAlong(const RopeBuilder& builder, const Rope& rope, const Path& path, const Chain& chain) {
    const std::vector<gs::GameObject*>& segments = chain.segments;
    const float fit = path.length() / chain.covered;
    float along = 0.0f;
    for (size_t i = 0; i < segments.size(); ++i) {
        gs::GameObject& segment = *segments[i];
        const float step = chain.steps[i] * fit;
        const glm::vec2 from = path.at(along), to = path.at(along + step);
        along += step;
        segment.setName("Segment" + std::to_string(i));
        const glm::vec2 middle = 0.5f * (from + to);
        segment.transform().setPosition({middle.x, middle.y, builder.transform().position().z});
        segment.transform().setRotation(glm::angleAxis(std::atan2(to.y - from.y, to.x - from.x), glm::vec3(0.0f, 0.0f, 1.0f)));
        glm::vec3 scale = segment.transform().localScale();
        scale.x *= fit;
        segment.transform().setLocalScale(scale);
        link(builder, rope, segment, i > 0 ? segments[i - 1] : nullptr, step, i == 0, i + 1 == segments.size());
    }
}
}  // namespace

void RopeBuilder::awake() {
    const Rope* rope = getComponent<Rope>();
    if (!rope) {
        log().error("CONTROLS: RopeBuilder on '{}' needs a Rope on the same object", gameObject().path());
        return;
    }
    const std::optional<Path> path = pathOf(*this, *rope);
    if (!path) return;
    std::optional<Chain> chain = coverPath(*this, *rope, *path);
    if (!chain) return;
    dropSurplusSegment(world(), *rope, *path, *chain);
    layAlong(*this, *rope, *path, *chain);
    segmentCount = static_cast<int>(chain->segments.size());
}
