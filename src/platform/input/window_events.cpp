/*
 * Translates SDL window events into the input system's own calls. The mouse is pointer 0, and a
 * finger is first mapped to a pointer id and scaled to pixels, after which both go through
 * realPointer. Keys, text and loss of focus have their own routes, and other event types are
 * ignored.
 */
#include <SDL2/SDL.h>

#include "platform/core/screen.h"
#include "platform/input/input_system.h"

namespace gs {

// Mouse events arrive in drawable pixels (the window system scales them);
// fingers come normalised to the screen. Touches also arrive as mouse events;
// the finger events carry them.
void InputSystem::handleWindowEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Without this check one touch would press pointer 0 as well as the finger's own
            // pointer.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const glm::vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            // SDL numbers middle 2 and right 3, while here right is 1 and middle 2, so the buttons
            // are mapped by name; side buttons do nothing.
            if (event.button.button == SDL_BUTTON_LEFT)
                realPointer(0, down ? PointerPhase::Down : PointerPhase::Up, at);
            else if (event.button.button == SDL_BUTTON_RIGHT)
                realMouseButton(1, down);
            else if (event.button.button == SDL_BUTTON_MIDDLE)
                realMouseButton(2, down);
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            realPointer(0, PointerPhase::Move, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            return;
        case SDL_FINGERDOWN: fingerEvent(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, PointerPhase::Down); return;
        case SDL_FINGERMOTION: fingerEvent(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, PointerPhase::Move); return;
        case SDL_FINGERUP: fingerEvent(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, PointerPhase::Up); return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: realKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0); return;
        case SDL_TEXTINPUT: injectText(event.text.text); return;
        case SDL_WINDOWEVENT:
            // Minimising can raise several of these, and each calls realFocusLost.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN)
                realFocusLost();
            return;
        case SDL_APP_WILLENTERBACKGROUND: realFocusLost(); return;
        default: return;
    }
}

void InputSystem::fingerEvent(long long fingerId, glm::vec2 normalised, PointerPhase phase) {
    const int id = pointerForFinger(fingerId, phase == PointerPhase::Down);
    // A move or release of a finger with no known press is dropped.
    if (id < 0) return;
    const Screen& screen = screenOf(world_);
    // On a 1280 by 720 screen, (0.5, 0.25) becomes (640, 180).
    realPointer(id, phase, normalised * glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)));
    // Freed only after the release, so a later press can take the slot again.
    if (phase == PointerPhase::Up) fingerSlots_.erase(fingerId);
}

}  // namespace gs
