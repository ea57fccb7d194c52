#pragma once
// Tables: a play surface with markings inside a frame, seen from above. Used for the
// shipped tables and those of the content packs.
#include "core/canvas.h"
#include "core/paint.h"

namespace assetgen {

constexpr float kTableWidth = 360, kTableHeight = 640;

struct TableLook {
    const char* file;
    const char* description;
    Paint surface;
    Paint frame;
    Color frameEdge;
    Color centreLine;  // the line across the middle
    Color circles;     // the centre circle and the end arcs
    float lineOpacity;
    Color studs;       // alpha 0: no studs
    bool neon;         // glowing tubes instead of a bevelled rail
};

// The whole table picture, kTableWidth x kTableHeight, opaque.
Canvas paintTable(const TableLook& look);

}  // namespace assetgen
