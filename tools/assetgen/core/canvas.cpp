/*
 * A software canvas that draws distance-based shapes and other canvases into float pixels and
 * saves them as PNG. Pixels are stored with colour already multiplied by alpha, which fill, draw
 * and blendPixel all rely on; at() divides it out again, and savePng reads through at(). Colours
 * passed in from outside are plain, so they must be multiplied on the way in.
 */
#include "core/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace assetgen {

namespace {

constexpr int kTile = 8;

// Distances are negative inside the shape. A hard edge becomes a one-pixel ramp: -0.5 gives full
// coverage, 0 gives half and 0.5 gives none.
float coverageOf(float distance, float softness) {
    if (softness <= 1) return clamp01(0.5f - distance);
    // The limits go from high to low so that coverage rises as the distance falls: softness 6
    // gives none at 3 and full at -3.
    return smoothstep(softness / 2, -softness / 2, distance);
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255)); }

}  // namespace

Canvas::Canvas(int width, int height, Color background)
    : width_(width), height_(height),
      premultiplied_(static_cast<std::size_t>(width) * height,
                     Color{background.r * background.a, background.g * background.a, background.b * background.a,
                           background.a}) {}

void Canvas::blendPixel(int index, Color c, float coverage, Blend blend) {
    Color& d = premultiplied_[index];
    // The paint colour is not premultiplied, so each mode multiplies it by this combined alpha.
    // White at a = 0.5 over opaque black gives 0.5 grey with alpha still 1.
    const float a = c.a * coverage;
    switch (blend) {
        case Blend::Over:
            d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
            break;
        case Blend::Add:
            d = {std::min(d.r + c.r * a, 1.0f), std::min(d.g + c.g * a, 1.0f), std::min(d.b + c.b * a, 1.0f),
                 std::min(d.a + a, 1.0f)};
            break;
        case Blend::Atop:
            // Scaling the paint by the existing alpha keeps it off transparent pixels, and the
            // alpha itself is left unchanged.
            d = {c.r * a * d.a + d.r * (1 - a), c.g * a * d.a + d.g * (1 - a), c.b * a * d.a + d.b * (1 - a), d.a};
            break;
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint, Fill style) {
    // Whole tiles are skipped when their centre lies farther from the shape than the tile reaches;
    // shape distances never overestimate, so no covered pixel is missed.
    const float reach = kTile * 0.7072f + std::max(style.softness, 1.0f);
    for (int ty = 0; ty < height_; ty += kTile) {
        for (int tx = 0; tx < width_; tx += kTile) {
            const Vec2 tileCentre{tx + kTile / 2.0f, ty + kTile / 2.0f};
            if (shape(tileCentre) > reach) continue;
            // Tiles at the right and bottom are cut short when the size is not a multiple of 8.
            for (int y = ty; y < std::min(ty + kTile, height_); ++y) {
                for (int x = tx; x < std::min(tx + kTile, width_); ++x) {
                    // Shape and paint are both sampled at the pixel's centre, hence the half-pixel
                    // offset.
                    const Vec2 p{x + 0.5f, y + 0.5f};
                    const float coverage = coverageOf(shape(p), style.softness) * style.opacity;
                    if (coverage <= 0) continue;
                    blendPixel(y * width_ + x, paint(p), coverage, style.blend);
                }
            }
        }
    }
}

void Canvas::fill(const Shape& shape, Color color, Fill style) { fill(shape, solid(color), style); }

void Canvas::draw(const Canvas& layer, int offsetX, int offsetY, float opacity) {
    for (int y = 0; y < layer.height_; ++y) {
        const int dy = y + offsetY;
        // Parts of the layer that fall outside are skipped, so negative or oversized offsets are
        // allowed.
        if (dy < 0 || dy >= height_) continue;
        for (int x = 0; x < layer.width_; ++x) {
            const int dx = x + offsetX;
            if (dx < 0 || dx >= width_) continue;
            const Color s = layer.premultiplied_[y * layer.width_ + x];
            Color& d = premultiplied_[dy * width_ + dx];
            const float a = s.a * opacity;
            // The layer's colour already contains its alpha, so it is scaled by opacity alone;
            // using a here would darken translucent pixels.
            d = {s.r * opacity + d.r * (1 - a), s.g * opacity + d.g * (1 - a), s.b * opacity + d.b * (1 - a),
                 a + d.a * (1 - a)};
        }
    }
}

Color Canvas::at(int x, int y) const {
    const Color p = premultiplied_[y * width_ + x];
    // A fully transparent pixel has no colour to recover, and returning early avoids dividing by
    // zero. Coordinates are not checked, so callers must stay within the canvas.
    if (p.a <= 0) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

bool savePng(const Canvas& canvas, const std::string& path, bool opaque, std::string& error) {
    const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, format);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const int channels = opaque ? 3 : 4;
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows are located by pitch because SDL may pad them beyond width times channels.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < canvas.width(); ++x) {
            const Color c = canvas.at(x, y);
            std::uint8_t* px = row + x * channels;
            px[0] = toByte(c.r);
            px[1] = toByte(c.g);
            px[2] = toByte(c.b);
            // Opaque output drops alpha without blending onto a background: a half-transparent red
            // is saved as full red, and an empty pixel as black.
            if (!opaque) px[3] = toByte(c.a);
        }
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace assetgen
