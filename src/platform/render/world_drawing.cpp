/*
 * Draws the world by flattening the object trees into one list, sorting it, and handing each
 * graphic the painter and the same camera view. The list holds plain pointers into live
 * components, so it must not be kept across a change to the scene.
 */
#include "platform/render/world_drawing.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "platform/render/painter.h"
#include "platform/render/world_graphic.h"

namespace gs {

namespace {
void collect(const GameObject& object, std::vector<WorldGraphic*>& out) {
    if (object.destroyed() || !object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (c->destroyed() || !c->enabled()) continue;
        // Returns rather than continues, so the children below are skipped too.
        if (dynamic_cast<const ScreenSpaceRoot*>(c.get())) return;
        if (auto* g = dynamic_cast<WorldGraphic*>(c.get())) out.push_back(g);
    }
    for (const GameObject* child : object.children()) collect(*child, out);
}
}  // namespace

std::vector<WorldGraphic*> worldGraphicsInDrawOrder(const World& world) {
    std::vector<WorldGraphic*> graphics;
    for (const GameObject* root : world.roots()) collect(*root, graphics);
    // The sort must be stable to keep collect's parent-before-child order on ties: orders 1, 0, 1
    // come out as second, first, third.
    std::stable_sort(graphics.begin(), graphics.end(),
                     [](const WorldGraphic* a, const WorldGraphic* b) { return a->sortingOrder < b->sortingOrder; });
    return graphics;
}

void drawWorld(Painter& painter, const World& world) {
    Camera* camera = Camera::main(world);
    painter.clear(camera ? camera->backgroundColor : glm::vec4(0, 0, 0, 1));
    if (!camera) return;
    CameraView view = camera->view();
    // The view takes the painter's size, so it fits the surface being drawn on.
    view.width = static_cast<float>(painter.width());
    view.height = static_cast<float>(painter.height());
    for (WorldGraphic* g : worldGraphicsInDrawOrder(world)) g->drawWorld(painter, view);
}

}  // namespace gs
