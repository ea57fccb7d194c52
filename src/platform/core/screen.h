#pragma once

namespace gs {

class World;

// The screen the game draws on: the window's drawable size in pixels, or the
// headless screen of --size. The engine owns it and the window system keeps
// it up to date on resize.
struct Screen {
    int width = 720;
    int height = 1280;
    float density = 160.0f;  // pixels per inch
    // Drawn pixels per window point: 2 on a high-DPI display (the pointer comes in points).
    float pixelRatio = 1.0f;
    // Pixels at each edge that a notch, rounded corners or a system bar cover.
    int safeTop = 0, safeRight = 0, safeBottom = 0, safeLeft = 0;
    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

// The screen of the engine that runs `world`; a world without one sees the
// default 720 x 1280 screen.
const Screen& screenOf(const World& world);

}  // namespace gs
