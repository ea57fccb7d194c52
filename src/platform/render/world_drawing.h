#pragma once
#include <vector>

namespace gs {

class Painter;
class World;
class WorldGraphic;
struct CameraView;

// Active world graphics in drawing order: sortingOrder, ties in hierarchy order.
// Trees under a screen-space root (a UI canvas) have a pass of their own and are left out.
std::vector<WorldGraphic*> worldGraphicsInDrawOrder(const World& world);
// Clears to the main camera's background and draws the world through it
// (only the clear when the scene has no camera).
void drawWorld(Painter& painter, const World& world);

}  // namespace gs
