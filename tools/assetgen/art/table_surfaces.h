#pragma once
// Paints for the four table looks: textured play surfaces and their frames.
#include "core/paint.h"

namespace assetgen {

Paint feltSurface(Color base);
Paint plankSurface(Color light, Color dark, float plankWidth);
Paint iceSurface();
Paint neonSurface();
// Wood running around a frame: the grain follows the nearest edge of a w x h picture.
Paint frameWood(Color base, float width, float height);
Paint brushedSteel(float width, float height);

}  // namespace assetgen
