#include "platform/physics/shape_overlap.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <box2d/box2d.h>

namespace gs {

namespace {

// Closer to touching than this, Box2D's own test decides, so that the
// answer at the edge is exactly its answer. Far wider than float error.
constexpr float kEdgeBand = 1e-3f;

struct Circle {
    b2Vec2 center;  // world
    float radius;
};

Circle circleOf(const b2Fixture& f) {
    const auto& shape = *static_cast<const b2CircleShape*>(f.GetShape());
    return {b2Mul(f.GetBody()->GetTransform(), shape.m_p), shape.m_radius};
}

float distanceToSegment(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    const b2Vec2 ab = b - a;
    const float t = std::clamp(b2Dot(p - a, ab) / b2Dot(ab, ab), 0.0f, 1.0f);
    return (p - (a + t * ab)).Length();
}

// Distance from a point to a convex polygon (0 inside), in the polygon's frame.
float distanceToPolygon(b2Vec2 p, const b2PolygonShape& polygon) {
    bool inside = true;
    for (int32 i = 0; i < polygon.m_count; ++i)
        if (b2Dot(polygon.m_normals[i], p - polygon.m_vertices[i]) > 0.0f) inside = false;
    if (inside) return 0.0f;
    float nearest = b2_maxFloat;
    for (int32 i = 0; i < polygon.m_count; ++i)
        nearest = std::min(nearest, distanceToSegment(p, polygon.m_vertices[i], polygon.m_vertices[(i + 1) % polygon.m_count]));
    return nearest;
}

// The gap between the outlines (negative: they overlap), where it is cheap to find.
std::optional<float> gap(const b2Fixture& a, const b2Fixture& b) {
    const b2Shape::Type ta = a.GetType();
    const b2Shape::Type tb = b.GetType();
    if (ta == b2Shape::e_circle && tb == b2Shape::e_circle) {
        const Circle ca = circleOf(a);
        const Circle cb = circleOf(b);
        return (ca.center - cb.center).Length() - ca.radius - cb.radius;
    }
    if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle) return gap(b, a);
    if (ta == b2Shape::e_circle && tb == b2Shape::e_polygon) {
        const Circle c = circleOf(a);
        const auto& polygon = *static_cast<const b2PolygonShape*>(b.GetShape());
        const b2Vec2 local = b2MulT(b.GetBody()->GetTransform(), c.center);
        return distanceToPolygon(local, polygon) - c.radius - polygon.m_radius;
    }
    return std::nullopt;
}

}  // namespace

bool fixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
    if (const std::optional<float> g = gap(a, b)) {
        if (*g < -kEdgeBand) return true;
        if (*g > kEdgeBand) return false;
    }
    return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

}  // namespace gs
