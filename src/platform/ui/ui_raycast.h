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
// A graphic to draw, with the screen rectangle (x, y, width, height in
// pixels) its masks clip it to; clip.z < 0 means unclipped.
struct UiDrawItem {
    Graphic* graphic;
    glm::vec4 clip;
    bool clipped() const { return clip.z >= 0.0f; }
    bool clipContains(glm::vec2 p) const {
        return !clipped() || (p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.z && p.y <= clip.y + clip.w);
    }
};

// The graphics of a canvas in drawing order (parents first, later siblings after).
std::vector<UiDrawItem> graphicsInDrawOrder(const Canvas& canvas);
// The object of the topmost raycast-target graphic under a screen point, or nullptr.
GameObject* raycastUi(const World& world, glm::vec2 screenPixels);

}  // namespace gs
