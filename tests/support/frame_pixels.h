#pragma once
// Draws a test game's current frame off-screen and reads its pixels back,
// or reads them from a PNG the game wrote.
#include <filesystem>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <glm/glm.hpp>

#include "platform/render/window_system.h"
#include "support/test_game.h"

namespace gs::test {

struct Frame {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;  // ARGB8888

    glm::vec4 at(int x, int y) const {
        const Uint32 p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        return glm::vec4((p >> 16) & 255, (p >> 8) & 255, p & 255, (p >> 24) & 255) / 255.0f;
    }
    glm::vec4 at(glm::vec2 p) const { return at(static_cast<int>(p.x), static_cast<int>(p.y)); }
};

inline Frame renderFrame(TestGame& game) {
    Frame frame;
    Painter* painter = game.engine().drawFrame();
    if (!painter) return frame;
    frame.width = painter->width();
    frame.height = painter->height();
    frame.pixels.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
    SDL_RenderReadPixels(painter->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(), frame.width * 4);
    return frame;
}

// An empty frame when the file cannot be read as a picture.
inline Frame readPng(const std::filesystem::path& file) {
    Frame frame;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return frame;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return frame;
    frame.width = s->w;
    frame.height = s->h;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) frame.pixels.push_back(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
    SDL_FreeSurface(s);
    return frame;
}

// Close enough in colour for a drawn pixel (anti-aliasing and rounding aside).
inline bool near(glm::vec4 a, glm::vec4 b, float tolerance = 0.06f) {
    const glm::vec4 d = glm::abs(a - b);
    return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}

}  // namespace gs::test
