/*
 * Builds shapes as closures that hold their parameters by value and compute a signed distance on
 * each call. Primitives work from the point directly, while combinators own the shapes they wrap
 * and either merge their distances or change the point before asking. Star and polyline are
 * assembled from polygon and capsule, so a change to those reaches them too.
 */
#include "core/shape.h"

#include <limits>
#include <utility>

namespace assetgen {

Shape circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return length(p - centre) - radius; };
}

Shape ellipse(Vec2 centre, Vec2 radii) {
    // A first-order estimate of the distance; exact on the axes, close enough elsewhere for edges.
    return [=](Vec2 p) {
        const Vec2 q = p - centre;
        // k0 is 1 on the outline, and k1 scales the excess back to pixels. With radii (10, 5) and
        // a point 12 right of the centre, k0 = 1.2 and k1 = 0.12, giving 1.2 * 0.2 / 0.12 = 2.
        const float k0 = length({q.x / radii.x, q.y / radii.y});
        const float k1 = length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
        // At the centre k1 vanishes and cannot divide; the nearest outline point is then the
        // smaller radius away.
        if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
        return k0 * (k0 - 1) / k1;
    };
}

Shape roundedRect(Vec2 centre, Vec2 halfSize, float cornerRadius) {
    return [=](Vec2 p) {
        // Folds the point into one quadrant and measures from the box shrunk by the corner radius.
        // With half size (10, 6), radius 2 and a point 13 right of the centre, q is (5, -4) and
        // the result is 5 - 2 = 3.
        const Vec2 q{std::abs(p.x - centre.x) - halfSize.x + cornerRadius,
                     std::abs(p.y - centre.y) - halfSize.y + cornerRadius};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

Shape polygon(std::vector<Vec2> points) {
    return [pts = std::move(points)](Vec2 p) {
        float best = std::numeric_limits<float>::max();
        bool inside = false;
        // j trails i and starts at the last point, so the outline closes itself without repeating
        // the first point.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2 edge = pts[j] - pts[i];
            const Vec2 w = p - pts[i];
            const float t = clamp01(dot(w, edge) / dot(edge, edge));
            best = std::min(best, length(w - edge * t));
            // Crossing test for the even-odd rule.
            if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

Shape capsule(Vec2 a, Vec2 b, float halfWidth) {
    return [=](Vec2 p) {
        const Vec2 ab = b - a;
        const float len2 = dot(ab, ab);
        // Clamping to the segment's ends makes the round caps; equal ends give a plain circle.
        const float t = len2 > 0 ? clamp01(dot(p - a, ab) / len2) : 0;
        return length(p - a - ab * t) - halfWidth;
    };
}

Shape arc(Vec2 centre, float radius, float halfWidth, float from, float to) {
    const float span = to - from;
    const Vec2 capA = polar(centre, radius, from);
    const Vec2 capB = polar(centre, radius, to);
    return [=](Vec2 p) {
        const Vec2 q = p - centre;
        float angle = std::atan2(q.y, q.x) - from;
        // Wraps the angle into one turn counted from the arc's start, so arcs may cross atan2's
        // jump at half a turn. The end angle must not be below the start, or only the caps remain.
        angle -= std::floor(angle / (2 * kPi)) * 2 * kPi;
        if (angle <= span) return std::abs(length(q) - radius) - halfWidth;
        return std::min(length(p - capA), length(p - capB)) - halfWidth;
    };
}

Shape star(Vec2 centre, int points, float outerRadius, float innerRadius, float rotation) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate outer and inner, starting straight up because y points down. Five
        // points give ten corners 36 degrees apart.
        const float angle = rotation - kPi / 2 + i * kPi / points;
        corners.push_back(polar(centre, i % 2 == 0 ? outerRadius : innerRadius, angle));
    }
    return polygon(std::move(corners));
}

Shape polyline(const std::vector<Vec2>& points, float halfWidth) {
    std::vector<Shape> pieces;
    // Fewer than two points give no pieces, and the empty union reads as far outside everywhere.
    for (std::size_t i = 1; i < points.size(); ++i) pieces.push_back(capsule(points[i - 1], points[i], halfWidth));
    return unite(std::move(pieces));
}

Shape unite(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape unite(std::vector<Shape> shapes) {
    return [all = std::move(shapes)](Vec2 p) {
        float best = std::numeric_limits<float>::max();
        for (const Shape& s : all) best = std::min(best, s(p));
        return best;
    };
}

Shape subtract(Shape from, Shape cut) {
    // Negating the cut swaps its inside and outside. A point 5 inside the base and 2 inside the
    // cut gives max(-5, 2) = 2, so it is outside.
    return [a = std::move(from), b = std::move(cut)](Vec2 p) { return std::max(a(p), -b(p)); };
}

Shape intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape grow(Shape s, float amount) {
    return [s = std::move(s), amount](Vec2 p) { return s(p) - amount; };
}

Shape outlineOf(Shape s, float halfWidth) {
    return [s = std::move(s), halfWidth](Vec2 p) { return std::abs(s(p)) - halfWidth; };
}

Shape moved(Shape s, Vec2 offset) {
    // The point moves the opposite way to the shape: with offset (5, 0), a query at (5, 0) reads
    // the original at (0, 0). Rotation likewise uses the negated angle.
    return [s = std::move(s), offset](Vec2 p) { return s(p - offset); };
}

Shape rotated(Shape s, Vec2 pivot, float angle) {
    return [s = std::move(s), pivot, angle](Vec2 p) { return s(pivot + rotate(p - pivot, -angle)); };
}

Shape mirroredX(Shape s, float axisX) {
    return [s = std::move(s), axisX](Vec2 p) { return s({2 * axisX - p.x, p.y}); };
}

}  // namespace assetgen
