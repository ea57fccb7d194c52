#pragma once
#include <optional>
#include <string>
#include <vector>

namespace gs {

// Where the window was on the desktop and how large, kept between runs as
// text: {"x":100,"y":80,"width":720,"height":1280,"fullscreen":false}. The
// position and size are the window's when not in full screen, so leaving
// full screen after a start in it gives that window back.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

// A rectangle of the desktop in window points: a screen's usable area.
struct DesktopRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The placement a stored text describes; nothing for text that is not one
// (another program's value, a hand edit, sides outside 1 to 16384).
std::optional<WindowPlacement> parseWindowPlacement(const std::string& text);
std::string windowPlacementText(const WindowPlacement& placement);

// Keeps a remembered placement on the screens present now: the window goes to
// the screen it overlaps most, shrinks to fit it and moves fully onto it; one
// that overlaps none (its screen was unplugged) is centred on the first.
// Nothing when there is no screen to go by.
std::optional<WindowPlacement> boundToScreens(WindowPlacement placement, const std::vector<DesktopRect>& screens);

}  // namespace gs
