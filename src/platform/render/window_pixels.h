#pragma once
#include <SDL.h>

namespace gs {

struct Screen;

// A high-DPI window draws more pixels than it has points (2 x 2 on a 2x
// display), while the pointer arrives in points. The screen the game lays
// out on is the drawable size; these keep the pointer on the drawn pixels.
// Every platform's window layer answers a resize through applyDrawableSize.
void applyDrawableSize(Screen& screen, int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);
// A mouse event's position and motion from window points to drawable pixels.
void pointerToPixels(SDL_Event& event, const Screen& screen, int windowWidth, int windowHeight);

}  // namespace gs
