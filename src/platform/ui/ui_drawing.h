#pragma once

namespace gs {

class Painter;
class World;

// Draws every active canvas over the world, bottom canvas first.
void drawCanvases(Painter& painter, const World& world);

}  // namespace gs
