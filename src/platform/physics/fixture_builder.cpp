/*
 * Turns a shape's outline into Box2D fixtures on a given body. buildFixtures fills one fixture
 * definition from the shape's fields and reuses it for each circle and polygon piece, changing
 * only the geometry it points to. Outline points go through ShapePlacement::apply first, so sizes
 * and distances are judged as they will lie on the body. A piece that fails a check is left out
 * with a warning while the rest go on, so the returned list may be empty.
 */
#include "platform/physics/fixture_builder.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics_limits.h"
#include "platform/physics/physics_shape.h"

namespace gs {

namespace {

b2FixtureDef fixtureDef(PhysicsShape& shape) {
    b2FixtureDef def;
    // Box2D never weighs the shapes itself (it would stop the program on
    // shapes it cannot weigh): the scene sets each body's mass from its shapes
    // at density 1 and its Rigidbody's mass.
    def.density = 0.0f;
    def.friction = shape.friction;
    def.restitution = shape.bounciness;
    def.isSensor = shape.isTrigger;
    // Queries get from a fixture back to its component through this pointer, so the shape has to
    // outlive its fixtures.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&shape);
    return def;
}

// Shoelace formula: the cross products of neighbouring points add up to twice the signed area, and
// abs makes the winding irrelevant. For (0,0), (2,0), (2,1) the sum is 0 + 2 + 0, so the area is
// 1.
float area(const std::vector<b2Vec2>& points) {
    float twice = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

// Box2D rejects points closer than its slop and polygons without area.
bool usablePolygon(const std::vector<b2Vec2>& points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    // The distances are squared, so 0.25 * slop * slop sets the limit at half the slop. Each pair
    // is compared, not just neighbours, because b2PolygonShape::Set welds any two points that
    // near.
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (b2DistanceSquared(points[i], points[j]) < 0.25f * b2_linearSlop * b2_linearSlop) return false;
    return area(points) > b2_linearSlop * b2_linearSlop;
}

void warnSkipped(const PhysicsShape& shape, const char* what) {
    shape.gameObject().world().log().warning("PHYSICS: {}: {} skipped", shape.gameObject().path(), what);
}

}  // namespace

glm::vec2 ShapePlacement::apply(glm::vec2 local) const {
    // With scale (2,1), a quarter turn and offset (1,0), the point (1,0) becomes (2,0), then
    // (0,2), then (1,2).
    const glm::vec2 scaled = local * scale;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return offset + glm::vec2(c * scaled.x - s * scaled.y, s * scaled.x + c * scaled.y);
}

std::vector<b2Fixture*> buildFixtures(PhysicsShape& shape, const ShapePlacement& placement, b2Body& body) {
    std::vector<b2Fixture*> fixtures;
    b2FixtureDef def = fixtureDef(shape);
    const ShapeOutline outline = shape.outline();
    for (const ShapeOutline::Circle& circle : outline.circles) {
        // A Box2D circle cannot be stretched into an ellipse, so the larger scale counts: radius
        // 0.5 under scale (2,-3) gives 1.5.
        const float radius = circle.radius * std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
        // Written as a negated comparison so that a NaN radius is skipped too.
        if (!(radius > b2_linearSlop)) {
            warnSkipped(shape, "a circle without radius");
            continue;
        }
        const glm::vec2 c = placement.apply(circle.center);
        if (!withinLimit(radius, kLargestShape) || !withinLimit(c, kLargestShape)) {
            warnSkipped(shape, "a circle too large or too far from its body");
            continue;
        }
        b2CircleShape geometry;
        geometry.m_p.Set(c.x, c.y);
        geometry.m_radius = radius;
        def.shape = &geometry;
        // CreateFixture clones the geometry, so the local shape may go out of scope afterwards.
        fixtures.push_back(body.CreateFixture(&def));
    }
    for (const std::vector<glm::vec2>& polygon : outline.polygons) {
        // Up to eight points make one polygon; longer outlines a fan of triangles.
        std::vector<std::vector<b2Vec2>> pieces;
        std::vector<b2Vec2> points;
        bool fits = true;
        for (glm::vec2 p : polygon) {
            const glm::vec2 placed = placement.apply(p);
            fits = fits && withinLimit(placed, kLargestShape);
            points.emplace_back(placed.x, placed.y);
        }
        if (!fits) {
            warnSkipped(shape, "a polygon too large or too far from its body");
            continue;
        }
        if (points.size() <= b2_maxPolygonVertices) {
            pieces.push_back(points);
        } else {
            // Each triangle starts at the first point: ten points give eight triangles, which
            // cover a convex outline exactly.
            for (size_t i = 1; i + 1 < points.size(); ++i) pieces.push_back({points[0], points[i], points[i + 1]});
        }
        for (const std::vector<b2Vec2>& piece : pieces) {
            // Each piece is judged alone, so one sliver of a fan drops out without taking its
            // neighbours along.
            if (!usablePolygon(piece)) {
                warnSkipped(shape, "a polygon without area or with points too close together");
                continue;
            }
            b2PolygonShape geometry;
            geometry.Set(piece.data(), static_cast<int32>(piece.size()));
            def.shape = &geometry;
            fixtures.push_back(body.CreateFixture(&def));
        }
    }
    return fixtures;
}

}  // namespace gs
