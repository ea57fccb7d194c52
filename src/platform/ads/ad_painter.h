#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/render/font.h"
#include "platform/render/painter.h"
#include "platform/ui/text_cache.h"

namespace gs {

// The shapes and lettering adverts are made of, drawn straight in screen
// pixels: plain and graded rectangles, rounded panels, discs, rings and text.
class AdPainter {
public:
    explicit AdPainter(Font font) : font_(std::move(font)) {}

    void begin(Painter& painter) { painter_ = &painter; }
    Painter* target() const { return painter_; }
    // A whole picture into `target`; an opaque one is copied without blending, which is faster.
    void picture(const Sprite& sprite, const PixelRect& target, bool opaque = false);

    void fill(const PixelRect& r, glm::vec4 colour);
    // Graded from `top` to `bottom`.
    void gradient(const PixelRect& r, glm::vec4 top, glm::vec4 bottom);
    void roundRect(const PixelRect& r, float radius, glm::vec4 colour);
    void disc(glm::vec2 centre, float radius, glm::vec4 colour);
    // The part `fraction` (0..1) of a ring, clockwise from the top.
    void ring(glm::vec2 centre, float radius, float thickness, float fraction, glm::vec4 colour);

    enum class Align { Left, Centre, Right };
    // One line (or wrapped lines) of text, centred vertically in `r`; returns its width in pixels.
    float text(const std::string& text, float pixelSize, bool bold, glm::vec4 colour, const PixelRect& r,
               Align align = Align::Centre, bool wrap = false);

private:
    Painter* painter_ = nullptr;
    Font font_;
    TextCache texts_{96};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// A colour from 0xRRGGBB and an opacity.
glm::vec4 rgb(unsigned hex, float alpha = 1.0f);

}  // namespace gs
