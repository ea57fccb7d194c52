#pragma once
#include <utility>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace gs {

enum class ImageType { simple, filled, sliced };
enum class FillMethod { horizontal, vertical, radial360 };
inline std::vector<std::pair<ImageType, const char*>> enumNames(ImageType) {
    return {{ImageType::simple, "simple"}, {ImageType::filled, "filled"}, {ImageType::sliced, "sliced"}};
}
inline std::vector<std::pair<FillMethod, const char*>> enumNames(FillMethod) {
    return {{FillMethod::horizontal, "horizontal"}, {FillMethod::vertical, "vertical"}, {FillMethod::radial360, "radial360"}};
}

// A sprite in a UI rectangle; its data field "imageType" sets `type`. "filled" shows the part fillAmount (0..1) of it:
// horizontal from the left (fillOrigin 0) or right (1), vertical from the
// bottom (0) or top (1), radial360 clockwise from the bottom (0), left (1),
// top (2) or right (3). "sliced" keeps the corners of sliceBorder (sprite
// pixels left, bottom, right, top; zero = a quarter of the shorter side) unstretched.
// A simple image with preserveAspect fits inside its rectangle at the sprite's
// aspect; one with envelope covers the rectangle at that aspect, cut evenly at
// two sides (a background behind a screen of any shape).
class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::simple;
    FillMethod fillMethod = FillMethod::horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    bool envelope = false;
    glm::vec4 sliceBorder{0.0f};

    // Sizes the rectangle to the sprite's pixels (one canvas unit per pixel).
    void setNativeSize();
    void setFillAmount(float amount);
    void drawUi(Painter& painter, const RectTransform& rect) override;

    template <class T> static void describe(T& t) {
        t.field("sprite", &Image::sprite);
        Graphic::describe(t);
        t.field("imageType", &Image::type);  // "type" names the component in data
        t.field("fillMethod", &Image::fillMethod);
        t.field("fillOrigin", &Image::fillOrigin);
        t.field("fillAmount", &Image::fillAmount);
        t.field("preserveAspect", &Image::preserveAspect);
        t.field("envelope", &Image::envelope);
        t.field("sliceBorder", &Image::sliceBorder);
        t.operation("setNativeSize", &Image::setNativeSize);
    }
};

}  // namespace gs
