#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace gs {

class Canvas;
class GameObject;
class Graphic;
class World;

// Active canvases from the bottom one to the top one (sortingOrder, then hierarchy order).
std::vector<Canvas*> canvasesInDrawOrder(const World& world);
// The graphics of a canvas in drawing order (parents first, later siblings after).
std::vector<Graphic*> graphicsInDrawOrder(const Canvas& canvas);
// The object of the topmost raycast-target graphic under a screen point, or nullptr.
GameObject* raycastUi(const World& world, glm::vec2 screenPixels);

}  // namespace gs
