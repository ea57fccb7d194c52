#pragma once
// Paints give the colour at each point of a filled shape: flat colours and gradients.
#include <functional>
#include <vector>

#include "core/geometry.h"

namespace assetgen {

using Paint = std::function<Color(Vec2)>;

struct ColorStop {
    float at;
    Color color;
};

Paint solid(Color c);
// Colour along the line from `from` (t = 0) to `to` (t = 1), clamped beyond the ends.
Paint linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
Paint linear(Vec2 from, Vec2 to, Color start, Color end);
// Colour by distance from `centre`, t = 1 at `radius`.
Paint radial(Vec2 centre, float radius, std::vector<ColorStop> stops);
Paint radial(Vec2 centre, float radius, Color inner, Color outer);

}  // namespace assetgen
