#pragma once

namespace gs {

// The screen the game draws on: the window's drawable size in pixels, or the
// headless screen of --size. The window system updates it on resize.
struct Screen {
    int width = 720;
    int height = 1280;
    float density = 160.0f;  // pixels per inch
    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

Screen& screen();

}  // namespace gs
