#pragma once
// Emblems drawn in several places: the gold coin, the gold star, the padlock.
#include "core/canvas.h"

namespace assetgen {

// A gold coin with a rim and an embossed star, with a visible edge below its face.
void paintCoin(Canvas& canvas, Vec2 centre, float radius);
// A plump five-pointed gold star with an outline and a glossy highlight.
void paintGoldStar(Canvas& canvas, Vec2 centre, float radius);
Shape plumpStar(Vec2 centre, float radius);
// A four-pointed sparkle of the given colour, with a soft glow around it.
void paintSparkle(Canvas& canvas, Vec2 centre, float radius, Color color);

}  // namespace assetgen
