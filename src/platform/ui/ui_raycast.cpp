/*
 * Works out what the UI shows and in which order, for both drawing and hit-testing. Canvases are
 * collected from the world's roots and sorted, then each canvas's tree is flattened into graphics
 * carrying their mask clip. raycastUi walks the same lists backwards, so the graphic drawn last is
 * the first to be hit.
 */
#include "platform/ui/ui_raycast.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace gs {

namespace {
Canvas* activeCanvasOf(const GameObject& object) {
    Canvas* c = object.getComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

// The search stops at an enabled canvas, so one nested below it is not listed separately and its
// graphics belong to the outer canvas. A disabled canvas does not stop the search, and its
// children are still visited.
void findCanvases(const GameObject& object, std::vector<Canvas*>& out) {
    if (object.destroyed() || !object.activeInHierarchy()) return;
    if (Canvas* c = activeCanvasOf(object)) {
        out.push_back(c);
        return;  // a canvas draws everything below it
    }
    for (const GameObject* child : object.children()) findCanvases(*child, out);
}

// The negative width marks "no mask"; a width of 0 is a real clip that hides everything.
constexpr glm::vec4 kNoClip{0.0f, 0.0f, -1.0f, -1.0f};

// Only the first argument may be kNoClip. {0, 0, 100, 100} with {80, 50, 60, 60} gives {80, 50,
// 20, 50}. Rectangles that do not meet get size 0, not a negative one, which would read as
// unclipped.
glm::vec4 intersect(glm::vec4 a, glm::vec4 b) {
    if (a.z < 0.0f) return b;
    const glm::vec2 lo = glm::max(glm::vec2(a), glm::vec2(b));
    const glm::vec2 hi = glm::min(glm::vec2(a) + glm::vec2(a.z, a.w), glm::vec2(b) + glm::vec2(b.z, b.w));
    return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
}

// Adds an object's graphics before its children's, so children draw on top. The clip is passed by
// value: a mask narrows it for its own subtree and leaves siblings alone.
void findGraphics(const GameObject& object, glm::vec4 clip, std::vector<UiDrawItem>& out) {
    if (object.destroyed() || !object.activeInHierarchy()) return;
    for (const auto& c : object.components())
        if (!c->destroyed() && c->enabled())
            if (auto* g = dynamic_cast<Graphic*>(c.get())) out.push_back({g, clip});
    // A mask clips its children, not its own graphic.
    if (const RectMask2D* mask = object.getComponent<RectMask2D>(); mask && mask->enabled())
        if (const RectTransform* r = object.getComponent<RectTransform>()) clip = intersect(clip, r->screenRect());
    for (const GameObject* child : object.children()) findGraphics(*child, clip, out);
}
}  // namespace

std::vector<Canvas*> canvasesInDrawOrder(const World& world) {
    std::vector<Canvas*> canvases;
    for (const GameObject* root : world.roots()) findCanvases(*root, canvases);
    // The sort must be stable to keep hierarchy order among equals: orders 0, 5, 0 become first,
    // third, second.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

std::vector<UiDrawItem> graphicsInDrawOrder(const Canvas& canvas) {
    std::vector<UiDrawItem> graphics;
    findGraphics(canvas.gameObject(), kNoClip, graphics);
    return graphics;
}

GameObject* raycastUi(const World& world, glm::vec2 screenPixels) {
    const std::vector<Canvas*> canvases = canvasesInDrawOrder(world);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<UiDrawItem> items = graphicsInDrawOrder(**canvas);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            const Graphic* g = item->graphic;
            // Graphics that are no raycast target let the point through to those below, and parts
            // hidden by a mask cannot be hit.
            if (!g->raycastTarget || !item->clipContains(screenPixels)) continue;
            const RectTransform* r = g->rectTransform();
            if (r && r->containsScreenPoint(screenPixels)) return &g->gameObject();
        }
    }
    return nullptr;
}

}  // namespace gs
