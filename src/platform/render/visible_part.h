#pragma once
#include <optional>

#include <SDL.h>

#include "platform/render/painter.h"

namespace gs {

// What SDL is asked to draw of a picture turned about the centre of its target.
struct TurnedCopy {
    SDL_Rect source;    // in the picture's pixels
    SDL_FRect target;   // on screen, before the turn
    SDL_FPoint centre;  // the turn's centre, relative to `target`
};

// The part of a turned (and possibly flipped) picture that can reach `screen`.
// SDL's software renderer scales and turns the whole target in memory before
// it clips, so a picture many times the screen's size (a backdrop that covers
// every window shape) would cost its whole size on every frame. The part keeps
// whole source pixels, widened to the next pixel edge, so each screen point
// shows the same source point as the whole picture would. Nothing when no
// part reaches the screen.
std::optional<TurnedCopy> visiblePart(const SDL_Rect& source, const PixelRect& target, float degrees, bool flipX, bool flipY,
                                      const PixelRect& screen);

}  // namespace gs
