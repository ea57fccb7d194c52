#pragma once
#include <glm/vec2.hpp>

#include "platform/render/painter.h"

namespace gs {

// Where the parts of the adverts sit on a screen of a given size, in pixels
// (y down). Drawing and the hit tests of presses share it.
struct AdLayout {
    AdLayout(float width, float height);

    // The banner's rectangle for an alignment bit set: 1 left, 2 centre, 4 right,
    // 8 top, 16 middle, 32 bottom (bottom and centre where a direction has no bit).
    PixelRect banner(int alignment) const;

    float unit;  // one density-independent point: a 360 x 640 phone screen in points
    PixelRect screen;
    PixelRect closeButton;  // top right of a full-screen advert
    PixelRect topBar;       // a rewarded video's strip with its countdown
    PixelRect column;       // a phone's width held upright, centred: where a full-screen advert's cards and buttons go
};

bool contains(const PixelRect& r, glm::vec2 point);

}  // namespace gs
