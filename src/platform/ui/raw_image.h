#pragma once
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace gs {

// A texture shown through a UV rectangle (x, y, width, height in texture
// units, y up); outside 0..1 the texture repeats. With keepAspect the UV
// rectangle's width follows the rectangle's shape, so the texture keeps its
// own aspect: a wider rectangle shows more of the repeating texture.
class RawImage : public Graphic {
public:
    Sprite texture;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    bool keepAspect = false;

    void drawUi(Painter& painter, const RectTransform& rect) override;

    template <class T> static void describe(T& t) {
        t.field("texture", &RawImage::texture);
        Graphic::describe(t);
        t.field("uvRect", &RawImage::uvRect);
        t.field("keepAspect", &RawImage::keepAspect);
    }
};

}  // namespace gs
