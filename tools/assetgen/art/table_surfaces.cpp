/*
 * Builds paints, functions that give a colour for a point, for the play surfaces and frames of the
 * tables. The textures come from noise with fixed seeds, sampled in pixel coordinates, so they
 * don't scale with the picture. The returned functions keep their own copies of the noise and
 * parameters, because they are called after the builder has returned.
 */
#include "art/table_surfaces.h"

#include "core/noise.h"

namespace assetgen {

namespace {

// Wood grain at a point, given the coordinate along the grain and across it.
float grain(const ValueNoise& noise, float along, float across) {
    // Slow noise bends the ring lines so they wander instead of running straight. Both noise terms
    // change far more slowly along the grain than across it, which draws out the fibres.
    const float warp = noise.fractal({along * 0.012f, across * 0.05f}, 3) * 6;
    const float rings = 0.5f + 0.5f * std::sin((across * 0.55f + warp) * 1.3f);
    const float fibres = noise.fractal({along * 0.02f, across * 0.9f}, 2);
    return rings * 0.6f + fibres * 0.4f;
}

}  // namespace

Paint feltSurface(Color base) {
    // Only a soft mottling: per-pixel grain would triple the file size for little gain.
    const ValueNoise clouds(11);
    return [=](Vec2 p) {
        // Centred on zero, so at any point either the darkening or the lightening acts, while the
        // other is clamped to zero.
        const float cloud = clouds.fractal(p * 0.02f, 3) - 0.5f;
        return lighter(darker(base, std::max(0.0f, -cloud) * 0.22f), std::max(0.0f, cloud) * 0.08f);
    };
}

Paint plankSurface(Color light, Color dark, float plankWidth) {
    const ValueNoise noise(21);
    return [=](Vec2 p) {
        // With planks 60 wide, x 130 falls in plank 2. The index picks that plank's shift, tone
        // and joint, so they stay constant across its width.
        const int plank = static_cast<int>(std::floor(p.x / plankWidth));
        const float shift = noise.cell(plank, 0) * 400;  // each plank is cut from a different part of the log
        const float tone = noise.cell(plank, 1);
        const float g = grain(noise, p.y + shift, p.x + plank * 37.0f);
        Color c = mix(light, dark, 0.15f + g * 0.45f + tone * 0.25f);
        // Zero in the middle of a plank and 1 at its edges. For a width of 60, values above 0.96
        // are the outer 1.2 pixels on either side.
        const float seam = std::abs(p.x - (plank + 0.5f) * plankWidth) / (plankWidth / 2);
        if (seam > 0.96f) c = darker(c, 0.35f);
        // Boards are laid end to end: a butt joint somewhere along each plank.
        const float joint = std::fmod(p.y + noise.cell(plank, 2) * 640, 420.0f);
        if (joint < 1.5f) c = darker(c, 0.3f);
        return c;
    };
}

Paint iceSurface() {
    const ValueNoise clouds(31), streaks(32);
    return [=](Vec2 p) {
        const float frost = clouds.fractal(p * 0.012f, 4);
        // The streaks slope gently, 3 pixels down for 8 across, because y * 0.08 - x * 0.03 stays
        // constant along that line. Below, values up to 0.55 add nothing, so just the peaks show.
        const float streak = streaks.fractal({p.x * 0.004f + p.y * 0.002f, p.y * 0.08f - p.x * 0.03f}, 3);
        Color c = mix(hex(0xeaf8ff), hex(0xb9e2f7), frost);
        return lighter(c, std::max(0.0f, streak - 0.55f) * 0.9f);
    };
}

Paint neonSurface() {
    return [](Vec2 p) {
        const float glowFromCentre = 1 - clamp01(length(p - Vec2{180, 320}) / 420);
        Color c = mix(hex(0x0b0722), hex(0x2a1360), glowFromCentre * glowFromCentre);
        // A faint floor grid.
        const float gx = std::abs(std::fmod(p.x + 180, 30.0f) - 15), gy = std::abs(std::fmod(p.y + 10, 30.0f) - 15);
        const float line = std::max(smoothstep(14.2f, 15, gx), smoothstep(14.2f, 15, gy));
        return mix(c, hex(0x38e0ff), line * 0.16f);
    };
}

Paint frameWood(Color base, float width, float height) {
    const ValueNoise noise(41);
    return [=](Vec2 p) {
        const float toSide = std::min(p.x, width - p.x), toEnd = std::min(p.y, height - p.y);
        // The nearer edge decides the grain's direction: at (10, 100) in a 360 x 640 picture the
        // side is nearer, so the grain runs along y. The switch lies on the corner diagonals and
        // looks like a mitred joint.
        const bool sideRail = toSide < toEnd;
        const float g = sideRail ? grain(noise, p.y, p.x) : grain(noise, p.x + 900, p.y);
        return darker(base, 0.1f + g * 0.35f);
    };
}

Paint brushedSteel(float width, float height) {
    const ValueNoise noise(51);
    return [=](Vec2 p) {
        const float toSide = std::min(p.x, width - p.x), toEnd = std::min(p.y, height - p.y);
        // The noise changes 80 times faster across the rail than along it, which gives long brush
        // marks.
        const float brush = toSide < toEnd ? noise.fractal({p.x * 0.8f, p.y * 0.01f}, 2) : noise.fractal({p.x * 0.01f, p.y * 0.8f}, 2);
        return mix(hex(0x9aa6b4), hex(0xd9e1ea), brush);
    };
}

}  // namespace assetgen
