/*
 * Turns the object tree into ordered lists of canvases and of the graphics below them. Outermost
 * enabled canvases are ordered by their place in the hierarchy and then, for drawing, by
 * sortingOrder. Below a canvas, a depth-first walk collects each graphic with the clip that the
 * masks above it leave. Point queries are passed on to the RaycastTargets kept with the world.
 */
#include "platform/ui/ui_raycast.h"

#include <algorithm>
#include <optional>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/raycast_targets.h"
#include "platform/ui/rect_transform.h"

namespace gs {

namespace {
// A disabled canvas counts as none, so an enabled canvas nested in it can be a root of its own.
Canvas* activeCanvasOf(const GameObject& object) {
    Canvas* c = object.getComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

// A canvas draws everything below it, so one inside another draws with it.
bool insideAnotherCanvas(const Canvas& canvas) {
    for (const GameObject* p = canvas.gameObject().parent(); p; p = p->parent())
        if (activeCanvasOf(*p)) return true;
    return false;
}

// The places of an object and its ancestors among their siblings, from the
// root down: hierarchy order is the order of these lists.
std::vector<size_t> placeInHierarchy(const World& world, const GameObject& object) {
    // Filled from the object upwards, then reversed. The third child of the second root gets {1,
    // 2}; its first child gets {1, 2, 0} and sorts after it, since a shorter list that matches so
    // far compares as less.
    std::vector<size_t> place;
    const GameObject* o = &object;
    for (; o->parent(); o = o->parent()) {
        const std::vector<GameObject*>& siblings = o->parent()->children();
        place.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
    }
    const std::vector<GameObject*>& roots = world.roots();
    place.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

// An inactive object cuts off its whole subtree. `clip` is passed by value, so what a mask narrows
// reaches its descendants but not its siblings.
void findGraphics(const GameObject& object, glm::vec4 clip, std::vector<UiDrawItem>& out) {
    if (object.destroyed() || !object.activeInHierarchy()) return;
    for (const auto& c : object.components())
        if (!c->destroyed() && c->enabled() && c->is<Graphic>()) out.push_back({static_cast<Graphic*>(c.get()), clip});
    // A mask clips its children, not its own graphic.
    if (const RectMask2D* mask = object.getComponent<RectMask2D>(); mask && mask->enabled())
        if (const RectTransform* r = object.getComponent<RectTransform>()) clip = intersectClips(clip, r->screenRect());
    for (const GameObject* child : object.children()) findGraphics(*child, clip, out);
}
}  // namespace

glm::vec4 intersectClips(glm::vec4 outer, glm::vec4 rect) {
    // A negative width marks "no clip", so the first mask's rectangle is taken as it is.
    if (outer.z < 0.0f) return rect;
    // Outer (0, 0, 100, 100) and rect (80, 50, 40, 20) give the corners (80, 50) and (100, 70),
    // hence the clip (80, 50, 20, 20).
    const glm::vec2 lo = glm::max(glm::vec2(outer), glm::vec2(rect));
    const glm::vec2 hi = glm::min(glm::vec2(outer) + glm::vec2(outer.z, outer.w), glm::vec2(rect) + glm::vec2(rect.z, rect.w));
    // Rectangles that do not meet give a negative size, which would read as unclipped; zero keeps
    // the clip empty instead.
    return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
}

std::vector<Canvas*> rootCanvasesInHierarchyOrder(const World& world) {
    std::vector<std::pair<std::vector<size_t>, Canvas*>> placed;
    for (Canvas* c : world.findObjectsOfType<Canvas>())
        if (activeCanvasOf(c->gameObject()) == c && !insideAnotherCanvas(*c)) placed.emplace_back(placeInHierarchy(world, c->gameObject()), c);
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> canvases;
    canvases.reserve(placed.size());
    for (const auto& [place, canvas] : placed) canvases.push_back(canvas);
    return canvases;
}

std::vector<Canvas*> canvasesInDrawOrder(const World& world) {
    std::vector<Canvas*> canvases = rootCanvasesInHierarchyOrder(world);
    // The sort must be stable so that equal orders keep their hierarchy order: A, B, C with orders
    // 1, 0, 1 become B, A, C.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

std::vector<UiDrawItem> graphicsInDrawOrder(const Canvas& canvas) {
    std::vector<UiDrawItem> graphics;
    findGraphics(canvas.gameObject(), kNoClip, graphics);
    return graphics;
}

GameObject* raycastUi(const World& world, glm::vec2 screenPixels) { return world.local<RaycastTargets>().hit(world, screenPixels); }

}  // namespace gs
