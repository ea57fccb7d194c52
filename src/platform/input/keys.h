#pragma once
#include <string_view>

namespace gs {

// Keys the game and its scripts can name. The Android back button reads as Escape.
enum class Key {
    None,
    Escape, Return, Space, Backspace, Tab, Delete,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
inline constexpr int kKeyCount = static_cast<int>(Key::Digit9) + 1;

// Script names: "escape", "return", "space", "left", "a", "0", ... (Key::None for unknown).
Key keyNamed(std::string_view name);
std::string_view keyName(Key key);
Key keyFromSdl(int sdlKeycode);
int sdlKeycodeOf(Key key);

}  // namespace gs
