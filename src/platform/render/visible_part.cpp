#include "platform/render/visible_part.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace gs {

namespace {

struct Span {
    float from, to;
};

// One axis: `seen` is the visible span in target units (0..length), the
// source covers `first`..`first + count` pixels, read backwards when flipped.
// Returns the target span of the whole source pixels that cover `seen`.
Span wholePixels(Span seen, float length, int first, int count, bool flipped, int& subFirst, int& subCount) {
    const float perUnit = static_cast<float>(count) / length;
    const float a = flipped ? length - seen.to : seen.from;
    const float b = flipped ? length - seen.from : seen.to;
    const int lo = std::clamp(static_cast<int>(std::floor(a * perUnit)), 0, count);
    const int hi = std::clamp(static_cast<int>(std::ceil(b * perUnit)), lo, count);
    subFirst = first + lo;
    subCount = hi - lo;
    const float from = static_cast<float>(lo) / perUnit, to = static_cast<float>(hi) / perUnit;
    return flipped ? Span{length - to, length - from} : Span{from, to};
}

}  // namespace

std::optional<TurnedCopy> visiblePart(const SDL_Rect& source, const PixelRect& target, float degrees, bool flipX, bool flipY,
                                      const PixelRect& screen) {
    const float halfW = target.w * 0.5f, halfH = target.h * 0.5f;
    const TurnedCopy whole{source, {target.x, target.y, target.w, target.h}, {halfW, halfH}};
    if (source.w <= 0 || source.h <= 0) return whole;
    // The screen's corners in the target's own frame (before the turn, origin at its top-left).
    const float turn = glm::radians(degrees);
    const float c = std::cos(turn), s = std::sin(turn);
    const float centreX = target.x + halfW, centreY = target.y + halfH;
    Span u{target.w, 0.0f}, v{target.h, 0.0f};
    for (const float x : {screen.x, screen.x + screen.w})
        for (const float y : {screen.y, screen.y + screen.h}) {
            const float dx = x - centreX, dy = y - centreY;
            const float lu = c * dx + s * dy + halfW, lv = -s * dx + c * dy + halfH;
            u = {std::min(u.from, lu), std::max(u.to, lu)};
            v = {std::min(v.from, lv), std::max(v.to, lv)};
        }
    u = {std::max(u.from, 0.0f), std::min(u.to, target.w)};
    v = {std::max(v.from, 0.0f), std::min(v.to, target.h)};
    if (u.from >= u.to || v.from >= v.to) return std::nullopt;
    if (u.from <= 0.0f && v.from <= 0.0f && u.to >= target.w && v.to >= target.h) return whole;
    TurnedCopy part{};
    u = wholePixels(u, target.w, source.x, source.w, flipX, part.source.x, part.source.w);
    v = wholePixels(v, target.h, source.y, source.h, flipY, part.source.y, part.source.h);
    part.target = {target.x + u.from, target.y + v.from, u.to - u.from, v.to - v.from};
    part.centre = {halfW - u.from, halfH - v.from};
    return part;
}

}  // namespace gs
