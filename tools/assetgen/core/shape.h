#pragma once
// Shapes as signed distance functions: the value is the distance in pixels to the outline,
// negative inside. Distances give exact anti-aliasing, outlines, glows and soft shadows.
#include <functional>
#include <vector>

#include "core/geometry.h"

namespace assetgen {

using Shape = std::function<float(Vec2)>;

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, Vec2 radii);
Shape roundedRect(Vec2 centre, Vec2 halfSize, float cornerRadius);
Shape polygon(std::vector<Vec2> points);
Shape capsule(Vec2 a, Vec2 b, float halfWidth);
// A round-capped arc of a circle from angle `from` to angle `to` (radians, clockwise on screen).
Shape arc(Vec2 centre, float radius, float halfWidth, float from, float to);
Shape star(Vec2 centre, int points, float outerRadius, float innerRadius, float rotation = 0);
// A chevron or open polyline drawn as a thick round-jointed stroke.
Shape polyline(const std::vector<Vec2>& points, float halfWidth);

Shape unite(Shape a, Shape b);
Shape unite(std::vector<Shape> shapes);
Shape subtract(Shape from, Shape cut);
Shape intersect(Shape a, Shape b);
// Positive amounts grow the shape (and round its corners), negative ones shrink it.
Shape grow(Shape s, float amount);
// The band of the given half width around the outline.
Shape outlineOf(Shape s, float halfWidth);
Shape moved(Shape s, Vec2 offset);
Shape rotated(Shape s, Vec2 pivot, float angle);
Shape mirroredX(Shape s, float axisX);

}  // namespace assetgen
