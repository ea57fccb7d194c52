#pragma once
#include <string>
#include <string_view>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace gs {

// Text in a face that lacks some of its characters (emoji in DejaVu Sans):
// each character the face cannot draw and `fallback` can (the system's colour
// emoji face) is drawn with `fallback`, scaled to the face's line height.

// Whether some character of `text` needs the fallback.
bool needsFallback(TTF_Font* face, TTF_Font* fallback, std::string_view text);
// `text` rendered white on transparent, one line per '\n', each aligned
// (0 left, 1 centre, 2 right); nullptr when rendering failed.
SDL_Surface* renderWithFallback(TTF_Font* face, TTF_Font* fallback, const std::string& text, int align);

}  // namespace gs
