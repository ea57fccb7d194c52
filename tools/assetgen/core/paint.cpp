/*
 * Builds paints as closures that own their stops and turn a point into a position t, which
 * sampleStops turns into a colour. The two-colour forms delegate to the stop lists with stops at 0
 * and 1.
 */
#include "core/paint.h"

#include <utility>

namespace assetgen {

namespace {

// Stops must be in ascending order. Two stops at one position make a hard step: t equal to it
// takes the first colour, and larger values continue from the second.
Color sampleStops(const std::vector<ColorStop>& stops, float t) {
    if (stops.empty()) return {};
    if (t <= stops.front().at) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            const float local = span > 0 ? (t - stops[i - 1].at) / span : 1;
            return mix(stops[i - 1].color, stops[i].color, local);
        }
    }
    return stops.back().color;
}

}  // namespace

Paint solid(Color c) {
    return [c](Vec2) { return c; };
}

Paint linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
    const Vec2 axis = to - from;
    // The floor avoids dividing by zero when both ends coincide; t is then 0 everywhere.
    const float len2 = std::max(dot(axis, axis), 1e-6f);
    return [=, stops = std::move(stops)](Vec2 p) { return sampleStops(stops, dot(p - from, axis) / len2); };
}

Paint linear(Vec2 from, Vec2 to, Color start, Color end) {
    return linear(from, to, {{0, start}, {1, end}});
}

Paint radial(Vec2 centre, float radius, std::vector<ColorStop> stops) {
    return [=, stops = std::move(stops)](Vec2 p) { return sampleStops(stops, length(p - centre) / radius); };
}

Paint radial(Vec2 centre, float radius, Color inner, Color outer) {
    return radial(centre, radius, {{0, inner}, {1, outer}});
}

}  // namespace assetgen
