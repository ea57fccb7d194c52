/*
 * Turns simple shapes, pictures and lettering into draw calls on the painter given to begin(),
 * which has to be called before any of them. Curved shapes and gradients refill the shared
 * vertices_ and indices_ and send them off in a single call, so neither list carries anything from
 * one shape to the next. Drawing with an empty sprite gives plain colour. Text goes through a
 * cache of rendered sprites and is tinted as it is drawn.
 */
#include "platform/ads/ad_painter.h"

#include <algorithm>
#include <cmath>

namespace gs {

namespace {

constexpr float kPi = 3.14159265f;

SDL_Vertex vertex(glm::vec2 at, glm::vec4 colour) {
    SDL_Vertex v{};
    v.position = {at.x, at.y};
    v.color = Painter::toSdl(colour);
    return v;
}

// Enough corners for a curve of this radius to look round.
int segmentsFor(float radius, float sweep) { return std::clamp(static_cast<int>(radius * sweep / 6.0f), 4, 64); }

}  // namespace

// Each byte is scaled to 0..1, so 0xFF8000 becomes 1, 0.502, 0. Bits above the lowest 24 are
// masked away; opacity comes only from `alpha`.
glm::vec4 rgb(unsigned hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}


// An empty sprite has to stop here, since drawImage() with one is how fill() paints a plain
// rectangle. The blend mode stays with the texture after the call, so both cases set it and an
// earlier use cannot decide for this one.
void AdPainter::picture(const Sprite& sprite, const PixelRect& target, bool opaque) {
    if (!sprite) return;
    if (SDL_Texture* texture = painter_->texture(sprite)) SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const PixelRect whole{0, 0, static_cast<float>(sprite.width()), static_cast<float>(sprite.height())};
    painter_->drawImage(sprite, whole, target, glm::vec4(1.0f));
}

void AdPainter::fill(const PixelRect& r, glm::vec4 colour) { painter_->drawImage(Sprite(), {}, r, colour); }

void AdPainter::gradient(const PixelRect& r, glm::vec4 top, glm::vec4 bottom) {
    vertices_ = {vertex({r.x, r.y}, top), vertex({r.x + r.w, r.y}, top), vertex({r.x + r.w, r.y + r.h}, bottom),
                 vertex({r.x, r.y + r.h}, bottom)};
    // Corners run clockwise from the top left, and the two triangles share the diagonal from 0 to
    // 2.
    indices_ = {0, 1, 2, 0, 2, 3};
    painter_->drawTriangles(Sprite(), vertices_, indices_);
}

void AdPainter::disc(glm::vec2 centre, float radius, glm::vec4 colour) {
    // About one corner for every 6 pixels of rim: a radius of 26 gives 27, a radius of 2 is raised
    // to 4, and large discs stop at 64.
    const int n = segmentsFor(radius, 2.0f * kPi);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertex(centre, colour));
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        // With y pointing down, (sin, -cos) starts at the top and turns clockwise; ring() and
        // roundRect() count their angles the same way.
        vertices_.push_back(vertex(centre + radius * glm::vec2(std::sin(a), -std::cos(a)), colour));
        // Vertex 0 is the centre and the rim is 1 to n. The remainder brings the last triangle
        // back to vertex 1, so with n = 4 it is 0, 4, 1.
        indices_.insert(indices_.end(), {0, i + 1, (i + 1) % n + 1});
    }
    painter_->drawTriangles(Sprite(), vertices_, indices_);
}

void AdPainter::roundRect(const PixelRect& r, float radius, glm::vec4 colour) {
    // A radius beyond half the shorter side would make the corners cross. A 40 x 20 panel asked
    // for 30 gets 10, which gives it round ends.
    radius = std::min({radius, r.w / 2.0f, r.h / 2.0f});
    if (radius < 1.0f) {
        fill(r, colour);
        return;
    }
    // One fan from the middle over the outline, so no seams show between parts.
    const int n = segmentsFor(radius, kPi / 2);
    // The order has to follow the angle below: quarter turn 0 runs from up to right and so belongs
    // to the top right corner, then on clockwise.
    const glm::vec2 corners[] = {{r.x + r.w - radius, r.y + radius},
                                 {r.x + r.w - radius, r.y + r.h - radius},
                                 {r.x + radius, r.y + r.h - radius},
                                 {r.x + radius, r.y + radius}};
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertex({r.x + r.w / 2, r.y + r.h / 2}, colour));
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= n; ++i) {
            const float a = (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(n)) * kPi / 2;
            vertices_.push_back(vertex(corners[corner] + radius * glm::vec2(std::sin(a), -std::cos(a)), colour));
        }
    // Each corner adds n + 1 points, both ends included, so n = 4 gives 20. The straight sides
    // come from joining one corner's last point to the next one's first.
    const int outline = static_cast<int>(vertices_.size()) - 1;
    for (int i = 1; i <= outline; ++i) indices_.insert(indices_.end(), {0, i, i % outline + 1});
    painter_->drawTriangles(Sprite(), vertices_, indices_);
}

// `radius` is the outer edge and the thickness goes inwards. A fraction of 0 still makes points,
// but they all lie on one line at the top and cover no area.
void AdPainter::ring(glm::vec2 centre, float radius, float thickness, float fraction, glm::vec4 colour) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const int n = segmentsFor(radius, 2.0f * kPi * fraction);
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i <= n; ++i) {
        const float a = 2.0f * kPi * fraction * static_cast<float>(i) / static_cast<float>(n);
        const glm::vec2 along(std::sin(a), -std::cos(a));
        vertices_.push_back(vertex(centre + radius * along, colour));
        vertices_.push_back(vertex(centre + (radius - thickness) * along, colour));
        if (i > 0) {
            // Points come in pairs, outer then inner, and k is the outer one of the newest pair.
            // At i = 1 the triangles are 0, 1, 2 and 1, 3, 2, which fill the band between pairs 0
            // and 1.
            const int k = 2 * i;
            indices_.insert(indices_.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    painter_->drawTriangles(Sprite(), vertices_, indices_);
}

// Returns 0 where nothing could be drawn: no font face, empty text or a failed rendering. Callers
// that place things after the text can add the result without a check.
float AdPainter::text(const std::string& text, float pixelSize, bool bold, glm::vec4 colour, const PixelRect& r, Align align,
                      bool wrap) {
    FontAsset* face = font_.asset();
    if (!face || text.empty()) return 0.0f;
    const int column = static_cast<int>(align);
    // The size is rounded to whole pixels, at least 1, so nearly equal sizes share a rendering. A
    // wrap width of 0 stands for a single line. Colour is left out of the key because it is
    // applied on drawing.
    const TextCache::Key key{face, std::max(1, static_cast<int>(std::lround(pixelSize))), bold,
                             wrap ? std::max(1, static_cast<int>(r.w)) : 0, column, text};
    const Sprite rendered = texts_.get(*face, key);
    if (!rendered) return 0.0f;
    const float w = static_cast<float>(rendered.width()), h = static_cast<float>(rendered.height());
    // The column is 0, 1 or 2, so the enum's order matters: a 60 pixel text in a 100 pixel box
    // moves by 0, 20 or 40. Rounding below puts it on whole pixels.
    const float x = r.x + (r.w - w) * 0.5f * static_cast<float>(column);
    painter_->drawImage(rendered, {0, 0, w, h}, {std::round(x), std::round(r.y + (r.h - h) / 2), w, h}, colour);
    return w;
}

}  // namespace gs
