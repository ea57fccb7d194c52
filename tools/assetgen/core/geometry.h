/*
 * Supplies the arithmetic that shapes, paints and noise are built from, as inline functions that
 * take values by copy and return new ones. Vector operators feed the distance and gradient
 * formulas, while the lerp helpers carry colour mixing. Lengths are in pixels, angles in radians,
 * and y points down.
 */
#pragma once
// Small value types shared by the rasteriser: points, colours and easing helpers.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(float s, Vec2 a) { return a * s; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
// With y down a positive angle turns clockwise on screen: (1, 0) turned by kPi / 2 lands on (0,
// 1), below the origin.
inline Vec2 rotate(Vec2 p, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
// A point on a circle; angle 0 points right and angles grow clockwise on screen (y down).
inline Vec2 polar(Vec2 centre, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
// The edges must differ, since their difference is the divisor.
inline float smoothstep(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

// Takes 0xRRGGBB and ignores the top eight bits: 0xff8000 gives r = 1, g = 128/255, b = 0.
inline Color hex(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}
inline Color mix(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
inline Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
// The white target carries c's own alpha, so mixing leaves the opacity unchanged.
inline Color lighter(Color c, float t) { return mix(c, {1, 1, 1, c.a}, t); }
inline Color darker(Color c, float t) { return mix(c, {0, 0, 0, c.a}, t); }

inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};

}  // namespace assetgen
