#pragma once
// A floating-point RGBA picture that shapes are filled into with anti-aliased coverage.
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/paint.h"
#include "core/shape.h"

namespace assetgen {

enum class Blend {
    Over,  // normal painting
    Add,   // light: adds colour and alpha, for glows
    Atop,  // paints only over what is already there, keeping its alpha (shading, gloss)
};

struct Fill {
    float softness = 1;  // width in pixels of the edge ramp: 1 is a crisp edge, more blurs it
    float opacity = 1;
    Blend blend = Blend::Over;
};

class Canvas {
public:
    Canvas(int width, int height, Color background = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 centre() const { return {width_ / 2.0f, height_ / 2.0f}; }

    void fill(const Shape& shape, const Paint& paint, Fill style = {});
    void fill(const Shape& shape, Color color, Fill style = {});
    // Composites another canvas with its top-left corner at `offset`.
    void draw(const Canvas& layer, int offsetX = 0, int offsetY = 0, float opacity = 1);

    // Straight-alpha colour of one pixel.
    Color at(int x, int y) const;

private:
    void blendPixel(int index, Color color, float coverage, Blend blend);

    int width_;
    int height_;
    std::vector<Color> premultiplied_;
};

// Writes the canvas as PNG; opaque pictures are stored without an alpha channel.
bool savePng(const Canvas& canvas, const std::string& path, bool opaque, std::string& error);

}  // namespace assetgen
