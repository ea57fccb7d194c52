/*
 * Converts between Key values, script names and SDL keycodes by scanning one constant table from
 * the front, so every direction draws on the same rows. A lookup that finds no row returns a
 * neutral value instead of failing: Key::None, an empty name or SDLK_UNKNOWN. The one mapping
 * outside the table is SDL's back key, which is read as Escape but is not produced when converting
 * the other way.
 */
#include "platform/input/keys.h"

#include <array>

#include <SDL2/SDL_keycode.h>

namespace gs {

namespace {
// One row ties a key to its script name and its SDL keycode. The name views a string literal, so
// it stays valid for the whole run.
struct KeyEntry {
    Key key;
    std::string_view name;
    int sdl;
};

// A new Key needs a row here as well as its enumerator, or none of the lookups will find it. The
// array size is deduced from the rows. Names and keycodes must stay unique, because the first
// matching row wins.
constexpr std::array kKeys = {
    KeyEntry{Key::Escape, "escape", SDLK_ESCAPE}, KeyEntry{Key::Return, "return", SDLK_RETURN},
    KeyEntry{Key::Space, "space", SDLK_SPACE}, KeyEntry{Key::Backspace, "backspace", SDLK_BACKSPACE},
    KeyEntry{Key::Tab, "tab", SDLK_TAB}, KeyEntry{Key::Delete, "delete", SDLK_DELETE},
    KeyEntry{Key::Left, "left", SDLK_LEFT}, KeyEntry{Key::Right, "right", SDLK_RIGHT},
    KeyEntry{Key::Up, "up", SDLK_UP}, KeyEntry{Key::Down, "down", SDLK_DOWN},
    KeyEntry{Key::LeftShift, "left shift", SDLK_LSHIFT}, KeyEntry{Key::RightShift, "right shift", SDLK_RSHIFT},
    KeyEntry{Key::LeftControl, "left ctrl", SDLK_LCTRL}, KeyEntry{Key::RightControl, "right ctrl", SDLK_RCTRL},
    KeyEntry{Key::A, "a", SDLK_a}, KeyEntry{Key::B, "b", SDLK_b}, KeyEntry{Key::C, "c", SDLK_c},
    KeyEntry{Key::D, "d", SDLK_d}, KeyEntry{Key::E, "e", SDLK_e}, KeyEntry{Key::F, "f", SDLK_f},
    KeyEntry{Key::G, "g", SDLK_g}, KeyEntry{Key::H, "h", SDLK_h}, KeyEntry{Key::I, "i", SDLK_i},
    KeyEntry{Key::J, "j", SDLK_j}, KeyEntry{Key::K, "k", SDLK_k}, KeyEntry{Key::L, "l", SDLK_l},
    KeyEntry{Key::M, "m", SDLK_m}, KeyEntry{Key::N, "n", SDLK_n}, KeyEntry{Key::O, "o", SDLK_o},
    KeyEntry{Key::P, "p", SDLK_p}, KeyEntry{Key::Q, "q", SDLK_q}, KeyEntry{Key::R, "r", SDLK_r},
    KeyEntry{Key::S, "s", SDLK_s}, KeyEntry{Key::T, "t", SDLK_t}, KeyEntry{Key::U, "u", SDLK_u},
    KeyEntry{Key::V, "v", SDLK_v}, KeyEntry{Key::W, "w", SDLK_w}, KeyEntry{Key::X, "x", SDLK_x},
    KeyEntry{Key::Y, "y", SDLK_y}, KeyEntry{Key::Z, "z", SDLK_z},
    KeyEntry{Key::Digit0, "0", SDLK_0}, KeyEntry{Key::Digit1, "1", SDLK_1}, KeyEntry{Key::Digit2, "2", SDLK_2},
    KeyEntry{Key::Digit3, "3", SDLK_3}, KeyEntry{Key::Digit4, "4", SDLK_4}, KeyEntry{Key::Digit5, "5", SDLK_5},
    KeyEntry{Key::Digit6, "6", SDLK_6}, KeyEntry{Key::Digit7, "7", SDLK_7}, KeyEntry{Key::Digit8, "8", SDLK_8},
    KeyEntry{Key::Digit9, "9", SDLK_9},
};
}  // namespace

// The match is exact and case-sensitive: "left shift" gives Key::LeftShift, while "Left Shift"
// gives Key::None.
Key keyNamed(std::string_view name) {
    for (const KeyEntry& e : kKeys)
        if (e.name == name) return e.key;
    return Key::None;
}

std::string_view keyName(Key key) {
    for (const KeyEntry& e : kKeys)
        if (e.key == key) return e.name;
    return "";
}

Key keyFromSdl(int sdlKeycode) {
    // The back key needs its own test because Escape's row already holds SDLK_ESCAPE.
    if (sdlKeycode == SDLK_AC_BACK) return Key::Escape;
    for (const KeyEntry& e : kKeys)
        if (e.sdl == sdlKeycode) return e.key;
    return Key::None;
}

// Escape comes back as SDLK_ESCAPE even when the press began as the back key, so a round trip
// through Key does not keep that difference.
int sdlKeycodeOf(Key key) {
    for (const KeyEntry& e : kKeys)
        if (e.key == key) return e.sdl;
    return SDLK_UNKNOWN;
}

}  // namespace gs
