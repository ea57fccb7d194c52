/*
 * Turns sprites, plain rectangles and triangles into SDL calls on one renderer. Images go through
 * drawRotated() to copy(), which cuts them to the visible area; drawTriangles() hands its vertices
 * to SDL whole. Both get their texture from prepare(), which puts a single white pixel in place of
 * an empty sprite, so plain colours take the same path as pictures. Sprite textures are kept on
 * the sprite's asset, together with a token that tells which painter made them.
 */
#include "platform/render/painter.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/visible_part.h"

namespace gs {

namespace {
// Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. The clamp has to come
// first, since converting a float outside the range of Uint8 is undefined.
Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Rect toRect(const PixelRect& r) {
    return {static_cast<int>(r.x + 0.5f), static_cast<int>(r.y + 0.5f), static_cast<int>(r.w + 0.5f), static_cast<int>(r.h + 0.5f)};
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const Uint32 white = 0xFFFFFFFF;
    // The surface only borrows the local `white`, so it must be used up and freed before the
    // constructor returns.
    SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(&white), 1, 1, 32, 4, SDL_PIXELFORMAT_ARGB8888);
    white_ = SDL_CreateTextureFromSurface(renderer_, pixel);
    SDL_FreeSurface(pixel);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    // The renderer frees its textures; sprites must not free them again (alive_ expires).
    if (white_) SDL_DestroyTexture(white_);
}

int Painter::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Painter::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

SDL_Color Painter::toSdl(glm::vec4 c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

SDL_Texture* Painter::texture(const Sprite& sprite) {
    SpriteAsset* asset = sprite.asset();
    if (!asset) return nullptr;
    // An asset holds one texture at a time. One made by this painter is reused, and one made by
    // another painter still alive is destroyed and made anew. If the maker is gone, lock() gives
    // null and the pointer is merely dropped, because destroying it would free the texture twice.
    const std::shared_ptr<void> madeBy = asset->textureRenderer.lock();
    if (asset->texture && madeBy == alive_) return asset->texture;
    if (asset->texture && madeBy) SDL_DestroyTexture(asset->texture);
    asset->texture = nullptr;
    SDL_Surface* pixels = asset->pixels(log_);
    if (!pixels) return nullptr;
    asset->texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    // pixels() may return the asset's own surface or a separate one; only a separate one is freed
    // here.
    if (pixels != asset->surface) SDL_FreeSurface(pixels);
    asset->textureRenderer = alive_;
    if (!asset->texture) {
        log_.error("RENDER: cannot make a texture of '{}': {}", asset->path, SDL_GetError());
        return nullptr;
    }
    // Released only once the texture exists; a failed creation has returned above with the pixels
    // still in place.
    asset->releasePixels();
    SDL_SetTextureBlendMode(asset->texture, SDL_BLENDMODE_BLEND);
    return asset->texture;
}

SDL_Texture* Painter::prepare(const Sprite& sprite, glm::vec4 color) {
    SDL_Texture* t = sprite ? texture(sprite) : white_;
    if (!t) return nullptr;
    const SDL_Color c = toSdl(color);
    // SDL keeps these settings on the texture, so they are set for each draw. Otherwise a sprite
    // shared by two objects would show the tint of the one drawn before.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    return t;
}

void Painter::clear(glm::vec4 color) {
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::drawImage(const Sprite& sprite, const PixelRect& source, const PixelRect& target, glm::vec4 color) {
    drawRotated(sprite, source, target, 0.0f, false, false, color);
}

void Painter::drawRotated(const Sprite& sprite, const PixelRect& source, const PixelRect& target, float degrees,
                          bool flipX, bool flipY, glm::vec4 color) {
    // Such calls end before a texture is made and before anything is recorded.
    if (color.a <= 0.0f || target.w <= 0.0f || target.h <= 0.0f) return;
    SDL_Texture* t = prepare(sprite, color);
    if (!t) return;
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // Without a sprite the caller's source is ignored and the one white pixel is stretched over
    // the target.
    copy(t, sprite ? toRect(source) : SDL_Rect{0, 0, 1, 1}, target, degrees, static_cast<SDL_RendererFlip>(flip), color);
}

void Painter::copy(SDL_Texture* texture, const SDL_Rect& source, const PixelRect& target, float degrees, SDL_RendererFlip flip,
                   glm::vec4 color) {
    // Recorded ahead of the visibility test, so a call that lies wholly off the screen is listed
    // too.
    if (recorded_) recorded_->push_back({texture, source, target, degrees, flip, toSdl(color), clip_, {}, {}});
    const std::optional<TurnedCopy> part =
        visiblePart(source, target, degrees, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL, drawableArea());
    if (!part) return;
    // A cut target can have another middle than the whole one, so a turned copy is given the
    // centre that came with the part.
    if (degrees == 0.0f && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, &part->source, &part->target);
    else
        SDL_RenderCopyExF(renderer_, texture, &part->source, &part->target, degrees, &part->centre, flip);
}

PixelRect Painter::drawableArea() const {
    if (clip_) return {static_cast<float>(clip_->x), static_cast<float>(clip_->y), static_cast<float>(clip_->w), static_cast<float>(clip_->h)};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
}

void Painter::setClip(const std::optional<SDL_Rect>& clip) {
    clip_ = clip;
    // SDL takes a null rectangle as no clipping.
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
}

void Painter::drawTriangles(const Sprite& sprite, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty()) return;
    // The tint is carried by each vertex's own colour, so the texture itself is prepared with
    // plain white.
    SDL_Texture* t = prepare(sprite, glm::vec4(1.0f));
    if (!t) return;
    if (recorded_) recorded_->push_back({t, {}, {}, 0.0f, SDL_FLIP_NONE, {255, 255, 255, 255}, clip_, vertices, indices});
    // With null indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer_, t, vertices.data(), static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace gs
