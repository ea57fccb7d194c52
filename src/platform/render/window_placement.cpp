/*
 * Turns a window placement into JSON text and back, and fits a placement to the screens of the
 * desktop. Parsing rejects malformed or out-of-range numbers, while fitting picks a screen first,
 * then the size, then the position.
 */
#include "platform/render/window_placement.h"

#include <algorithm>

#include "platform/core/json.h"

namespace gs {

namespace {
constexpr int kLargestSide = 16384;

// The shared area. Both extents must be positive, since two negative gaps would multiply into a
// positive area.
long long overlap(const WindowPlacement& w, const DesktopRect& s) {
    const long long across = std::min(w.x + w.width, s.x + s.width) - std::max(w.x, s.x);
    const long long down = std::min(w.y + w.height, s.y + s.height) - std::max(w.y, s.y);
    return across > 0 && down > 0 ? across * down : 0;
}
}  // namespace

std::optional<WindowPlacement> parseWindowPlacement(const std::string& text) {
    // With exceptions off, bad text gives a discarded value, which is no object.
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto number = [&doc](const char* key) -> std::optional<int> {
        const auto it = doc.find(key);
        if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
        const long long value = it->get<long long>();
        // Checked before narrowing to int; negative positions are allowed.
        if (value < -kLargestSide * 4LL || value > kLargestSide * 4LL) return std::nullopt;
        return static_cast<int>(value);
    };
    const auto x = number("x"), y = number("y"), width = number("width"), height = number("height");
    if (!x || !y || !width || !height || *width < 1 || *height < 1 || *width > kLargestSide || *height > kLargestSide)
        return std::nullopt;
    const auto fullscreen = doc.find("fullscreen");
    // A missing or non-boolean flag means windowed and does not reject the placement.
    return WindowPlacement{*x, *y, *width, *height, fullscreen != doc.end() && fullscreen->is_boolean() && fullscreen->get<bool>()};
}

std::string windowPlacementText(const WindowPlacement& p) {
    OrderedJson doc;
    doc["x"] = p.x;
    doc["y"] = p.y;
    doc["width"] = p.width;
    doc["height"] = p.height;
    doc["fullscreen"] = p.fullscreen;
    return doc.dump();
}

std::optional<WindowPlacement> boundToScreens(WindowPlacement p, const std::vector<DesktopRect>& screens) {
    const auto usable = [](const DesktopRect& s) { return s.width > 0 && s.height > 0; };
    const auto first = std::find_if(screens.begin(), screens.end(), usable);
    if (first == screens.end()) return std::nullopt;
    const DesktopRect* screen = nullptr;
    long long most = 0;
    // The strict comparison keeps the earlier screen on a tie.
    for (const DesktopRect& s : screens)
        if (usable(s) && overlap(p, s) > most) {
            most = overlap(p, s);
            screen = &s;
        }
    const bool lost = screen == nullptr;
    if (lost) screen = &*first;
    // Shrinking comes before positioning, or a window wider than the screen would give the clamp
    // below an upper bound under its lower one.
    p.width = std::min(p.width, screen->width);
    p.height = std::min(p.height, screen->height);
    if (lost) {
        p.x = screen->x + (screen->width - p.width) / 2;
        p.y = screen->y + (screen->height - p.height) / 2;
    }
    // On a 1920-wide screen at 0, a 720-wide window at 1500 moves to 1200.
    p.x = std::clamp(p.x, screen->x, screen->x + screen->width - p.width);
    p.y = std::clamp(p.y, screen->y, screen->y + screen->height - p.height);
    return p;
}

}  // namespace gs
