#pragma once
// Pucks: a glossy rimmed disc with a pattern on its face. Used for the puck sprites and the
// pucks that appear in the logo and the tutorial pictures.
#include <vector>

#include "core/asset_writer.h"

namespace assetgen {

enum class PuckPattern { Ring, Star, Stripes, Target, Dots, Zigzag, Heart, Bolt, Quarters,
                         Ball, Swirl, Sun, Stars, Gem, Nut, Rainbow, Wood, Soccer };

struct PuckLook {
    Color rim;
    Color face;
    Color accent;
    PuckPattern pattern;
};

const std::vector<PuckLook>& puckLooks();

// Paints a whole puck, shadow included, whose rim has the given outer radius.
void paintPuck(Canvas& canvas, Vec2 centre, float radius, const PuckLook& look);
// The pattern on a puck face of radius `faceRadius`, clipped to it.
void paintPuckPattern(Canvas& canvas, Vec2 centre, float faceRadius, const PuckLook& look);


}  // namespace assetgen
