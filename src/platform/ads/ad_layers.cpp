#include "platform/ads/ad_layers.h"

#include <SDL.h>

#include "platform/ads/ad_painter.h"
#include "platform/core/log.h"

namespace gs {

namespace {
// A few kinds of advert at one screen size at a time; a resized window starts afresh.
constexpr size_t kMostLayers = 24;
}  // namespace

Sprite AdLayers::get(const std::string& key, glm::vec2 size, AdPainter& painter, const std::function<void()>& draw) {
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    // Drawn before it is stored: a layer may draw others into itself.
    const Sprite sprite = drawOffScreen(size, painter, draw);
    if (sprites_.size() >= kMostLayers) sprites_.clear();
    return sprites_[key] = sprite;
}

Sprite AdLayers::drawOffScreen(glm::vec2 size, AdPainter& painter, const std::function<void()>& draw) {
    const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
    Painter* onScreen = painter.target();
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = pixels ? SDL_CreateSoftwareRenderer(pixels) : nullptr;
    if (!renderer) {
        onScreen->log().error("ADS: cannot draw an advert off-screen: {}", SDL_GetError());
        if (pixels) SDL_FreeSurface(pixels);
        return {};
    }
    {
        Painter offScreen(renderer, onScreen->log());
        painter.begin(offScreen);
        draw();
        SDL_RenderFlush(renderer);
    }
    painter.begin(*onScreen);
    SDL_DestroyRenderer(renderer);
    return Sprite::fromSurface(pixels);
}

}  // namespace gs
