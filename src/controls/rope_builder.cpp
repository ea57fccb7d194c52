#include "controls/rope_builder.h"

#include <cmath>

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
}  // namespace

void RopeBuilder::awake() {
    const Rope* rope = getComponent<Rope>();
    if (!rope) {
        log().error("CONTROLS: RopeBuilder on '{}' needs a Rope on the same object", gameObject().path());
        return;
    }
    if (rope->SegmentsPrefabs.empty() || rope->nodes.size() < 2) {
        log().error("CONTROLS: the Rope on '{}' needs SegmentsPrefabs and at least two nodes", gameObject().path());
        return;
    }
    std::vector<glm::vec2> points;
    for (const glm::vec3& node : rope->nodes) points.emplace_back(transform().transformPoint(node));
    const Path path(std::move(points));
    if (!(path.length() > 0.0f)) {
        log().error("CONTROLS: the Rope on '{}' has a path of no length", gameObject().path());
        return;
    }

    // Segments in their picked order until they cover the path.
    std::vector<gs::GameObject*> segments;
    std::vector<float> steps;  // each one's share of the path: its length less the overlap
    float covered = 0.0f;
    const size_t kinds = rope->SegmentsPrefabs.size();
    while (covered < path.length() && segments.size() < kMostSegments) {
        const size_t pick = rope->SegmentsMode == SegmentSelectionMode::RoundRobin
                                ? segments.size() % kinds
                                : static_cast<size_t>(random().range(0, static_cast<int>(kinds)));
        gs::GameObject* segment = gs::instantiate(world(), rope->SegmentsPrefabs[pick], &gameObject());
        if (!segment) return;  // instantiate has logged the data error
        segments.push_back(segment);
        const float step = lengthOf(*segment) * (1.0f - rope->overlapFactor);
        if (!(step > 0.0f) || step > gs::kLargestShape) {
            log().error("CONTROLS: segment template {} of the Rope on '{}' has no length or one beyond {} (a SpriteRenderer's width)",
                        rope->SegmentsPrefabs[pick].path(), gameObject().path(), gs::kLargestShape);
            discard(segments);
            return;
        }
        steps.push_back(step);
        covered += step;
    }
    // Stretching the links over a longer path would make links of any size,
    // on which the physics spends without end.
    if (covered < path.length()) {
        log().error("CONTROLS: the Rope on '{}' needs more than {} segments for its path of length {} (field 'nodes')", gameObject().path(),
                    kMostSegments, path.length());
        discard(segments);
        return;
    }

    // The last piece stays when it is needed to shrink the chain onto the path,
    // or when it is nearer than leaving it out.
    const float without = covered - steps.back();
    const bool dropLast = segments.size() > 1 &&
                          (rope->OverflowMode == LineOverflowMode::Extend ||
                           (rope->OverflowMode == LineOverflowMode::Round && path.length() - without < covered - path.length()));
    if (dropLast) {
        gameObject().world().destroy(segments.back());
        segments.pop_back();
        steps.pop_back();
        covered = without;
    }
    const float fit = path.length() / covered;

    float along = 0.0f;
    for (size_t i = 0; i < segments.size(); ++i) {
        gs::GameObject& segment = *segments[i];
        const float step = steps[i] * fit;
        const glm::vec2 from = path.at(along), to = path.at(along + step);
        along += step;
        segment.setName("Segment" + std::to_string(i));
        const glm::vec2 middle = 0.5f * (from + to);
        segment.transform().setPosition({middle.x, middle.y, transform().position().z});
        segment.transform().setRotation(glm::angleAxis(std::atan2(to.y - from.y, to.x - from.x), glm::vec3(0.0f, 0.0f, 1.0f)));
        glm::vec3 scale = segment.transform().localScale();
        scale.x *= fit;
        segment.transform().setLocalScale(scale);
        link(*rope, segment, i > 0 ? segments[i - 1] : nullptr, step, i == 0, i + 1 == segments.size());
    }
    segmentCount = static_cast<int>(segments.size());
}

void RopeBuilder::discard(const std::vector<gs::GameObject*>& segments) {
    for (gs::GameObject* segment : segments) world().destroy(segment);
}

// Each segment is hinged at its back end to the one before; the rope's ends
// are hinged to the world where they lie when asked.
void RopeBuilder::link(const Rope& rope, gs::GameObject& segment, gs::GameObject* previous, float step, bool first, bool last) {
    auto* body = segment.getComponent<gs::Rigidbody2D>();
    if (!body) {
        log().error("CONTROLS: segment '{}' of a Rope has no Rigidbody2D", segment.path());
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
