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
// The same in hierarchy order alone; a canvas inside another draws with it and is not listed.
std::vector<Canvas*> rootCanvasesInHierarchyOrder(const World& world);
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

// A clip that clips nothing, and the part of clip `outer` that `rect` leaves.
constexpr glm::vec4 kNoClip{0.0f, 0.0f, -1.0f, -1.0f};
glm::vec4 intersectClips(glm::vec4 outer, glm::vec4 rect);

// The graphics of a canvas in drawing order (parents first, later siblings after).
std::vector<UiDrawItem> graphicsInDrawOrder(const Canvas& canvas);
// The object of the topmost raycast-target graphic under a screen point, or
// nullptr; the world keeps what it walks between raycasts (RaycastTargets).
GameObject* raycastUi(const World& world, glm::vec2 screenPixels);

}  // namespace gs
