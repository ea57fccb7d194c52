/*
 * Translates SDL window events into calls on the current input system and drops them while there
 * is none. Positions are first brought to drawable pixels: the mouse is scaled up from window
 * points, and fingers are multiplied out from their normalised range. Mouse events use pointer 0,
 * while a finger is first matched to a pointer id. The installed UI handler is kept here as one
 * global pointer, apart from the event path.
 */
#include "platform/input/pointer_router.h"

#include <SDL2/SDL.h>

#include "platform/app/screen.h"
#include "platform/input/input_system.h"

namespace gs {

namespace {
UiPointerHandler* gUiHandler = nullptr;

// SDL reports the mouse in window points; the game works in drawable pixels.
glm::vec2 mousePixels(Uint32 windowId, int x, int y) {
    // The scale stays 1 when the window is unknown or reports a zero size, which also avoids
    // dividing by zero. With a window 400 points wide and a screen 800 pixels wide the scale is 2,
    // so x = 100 becomes 200.
    glm::vec2 scale{1.0f};
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) scale = {static_cast<float>(screen().width) / w, static_cast<float>(screen().height) / h};
    }
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
}

glm::vec2 fingerPixels(const SDL_TouchFingerEvent& f) {
    return {f.x * static_cast<float>(screen().width), f.y * static_cast<float>(screen().height)};
}

void fingerEvent(InputSystem& in, const SDL_TouchFingerEvent& f, PointerPhase phase) {
    // Only a press may claim a new id. A move or release of a finger that has none yields a
    // negative id and is dropped below.
    const int id = in.pointerForFinger(static_cast<long long>(f.fingerId), phase == PointerPhase::Down);
    if (id < 0) return;
    in.realPointer(id, phase, fingerPixels(f));
    // The finger is let go only after its release has been passed on, since that call still needs
    // the id.
    if (phase == PointerPhase::Up) in.releaseFinger(static_cast<long long>(f.fingerId));
}
}  // namespace

// Only the pointer is stored, so the handler must be replaced or cleared with nullptr before it is
// destroyed.
void setUiPointerHandler(UiPointerHandler* handler) { gUiHandler = handler; }
UiPointerHandler* uiPointerHandler() { return gUiHandler; }

void handleWindowEvent(const SDL_Event& event) {
    InputSystem* in = inputSystem();
    if (!in) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as mouse events; the finger events carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT)
                in->realPointer(0, down ? PointerPhase::Down : PointerPhase::Up,
                                mousePixels(event.button.windowID, event.button.x, event.button.y));
            else if (event.button.button == SDL_BUTTON_RIGHT)
                in->realMouseButton(1, down);
            else if (event.button.button == SDL_BUTTON_MIDDLE)
                in->realMouseButton(2, down);
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            in->realPointer(0, PointerPhase::Move, mousePixels(event.motion.windowID, event.motion.x, event.motion.y));
            return;
        case SDL_FINGERDOWN: fingerEvent(*in, event.tfinger, PointerPhase::Down); return;
        case SDL_FINGERMOTION: fingerEvent(*in, event.tfinger, PointerPhase::Move); return;
        case SDL_FINGERUP: fingerEvent(*in, event.tfinger, PointerPhase::Up); return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat arrives as further key-down events; the flag lets the receiver tell them
            // from the first press.
            in->realKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
            return;
        case SDL_TEXTINPUT: in->injectText(event.text.text); return;
        default: return;
    }
}

}  // namespace gs
