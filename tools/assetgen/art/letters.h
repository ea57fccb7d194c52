#pragma once
// Bold capital letters built from round-capped strokes, for the logo, the VS badge and signs.
#include <string>

#include "core/shape.h"

namespace assetgen {

struct Lettering {
    Shape shape;
    float width;  // from the left edge of the first stroke to the right edge of the last
};

// Supports A C G H O P S T V and the digits 1 and 2; other characters leave a gap. `height` includes the stroke.
Lettering word(const std::string& text, Vec2 topLeft, float height, float halfStroke, float spacing);

}  // namespace assetgen
