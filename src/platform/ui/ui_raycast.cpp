#include "platform/ui/ui_raycast.h"

#include <algorithm>
#include <optional>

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

// A canvas draws everything below it, so one inside another draws with it.
bool insideAnotherCanvas(const Canvas& canvas) {
    for (const GameObject* p = canvas.gameObject().parent(); p; p = p->parent())
        if (activeCanvasOf(*p)) return true;
    return false;
}

// The places of an object and its ancestors among their siblings, from the
// root down: hierarchy order is the order of these lists.
std::vector<size_t> placeInHierarchy(const World& world, const GameObject& object) {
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

constexpr glm::vec4 kNoClip{0.0f, 0.0f, -1.0f, -1.0f};

glm::vec4 intersect(glm::vec4 a, glm::vec4 b) {
    if (a.z < 0.0f) return b;
    const glm::vec2 lo = glm::max(glm::vec2(a), glm::vec2(b));
    const glm::vec2 hi = glm::min(glm::vec2(a) + glm::vec2(a.z, a.w), glm::vec2(b) + glm::vec2(b.z, b.w));
    return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
}

void findGraphics(const GameObject& object, glm::vec4 clip, std::vector<UiDrawItem>& out) {
    if (object.destroyed() || !object.activeInHierarchy()) return;
    for (const auto& c : object.components())
        if (!c->destroyed() && c->enabled() && c->is<Graphic>()) out.push_back({static_cast<Graphic*>(c.get()), clip});
    // A mask clips its children, not its own graphic.
    if (const RectMask2D* mask = object.getComponent<RectMask2D>(); mask && mask->enabled())
        if (const RectTransform* r = object.getComponent<RectTransform>()) clip = intersect(clip, r->screenRect());
    for (const GameObject* child : object.children()) findGraphics(*child, clip, out);
}
}  // namespace

std::vector<Canvas*> canvasesInDrawOrder(const World& world) {
    std::vector<std::pair<std::vector<size_t>, Canvas*>> placed;
    for (Canvas* c : world.findObjectsOfType<Canvas>())
        if (activeCanvasOf(c->gameObject()) == c && !insideAnotherCanvas(*c)) placed.emplace_back(placeInHierarchy(world, c->gameObject()), c);
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> canvases;
    canvases.reserve(placed.size());
    for (const auto& [place, canvas] : placed) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

std::vector<UiDrawItem> graphicsInDrawOrder(const Canvas& canvas) {
    std::vector<UiDrawItem> graphics;
    findGraphics(canvas.gameObject(), kNoClip, graphics);
    return graphics;
}

namespace {
// One object below a canvas while a raycast walks the canvas: its rectangle
// and canvas matrix build on those of the rectangle above it (parentRect()),
// worked out only when a graphic at or below it is tried, and once.
class Level {
public:
    Level(const RectTransform* rect, const Level* parentRect) : rect_(rect), parent_(parentRect) {}
    const RectTransform* rect() const { return rect_; }
    const glm::vec4& layoutRect() const { return layout().rect; }
    const glm::mat3& canvasMatrix() const { return layout().canvasMatrix; }

private:
    struct Layout {
        glm::vec4 rect;
        glm::mat3 canvasMatrix;
    };
    const Layout& layout() const {
        if (!known_) {
            const Layout* above = parent_ ? &parent_->layout() : nullptr;
            layout_.rect = rect_->rectWithin(above ? std::optional(above->rect) : std::nullopt);
            layout_.canvasMatrix = rect_->canvasMatrixWithin(layout_.rect, above ? std::optional(above->canvasMatrix) : std::nullopt);
            known_ = true;
        }
        return layout_;
    }

    const RectTransform* rect_;
    const Level* parent_;
    mutable bool known_ = false;
    mutable Layout layout_;
};

// The topmost raycast-target graphic under the point at or below `object`:
// the graphics in reverse drawing order (later children first, each child's
// subtree before its parent's own graphics), stopping at the first hit, with
// the clip of the masks above and the rectangle its parentRect() would give.
// `above` is the level of the nearest rectangle above the object that a
// rectangle here builds on, or none past a canvas.
GameObject* hitAtOrBelow(const GameObject& object, const glm::vec4& clip, const Level* above, const glm::vec2& point) {
    if (object.destroyed() || !object.activeInHierarchy()) return nullptr;
    const RectTransform* rect = nullptr;
    const RectMask2D* mask = nullptr;
    bool canvas = false;
    for (const auto& c : object.components()) {
        if (c->destroyed()) continue;
        if (!rect && c->is<RectTransform>()) rect = static_cast<const RectTransform*>(c.get());
        if (!mask && c->is<RectMask2D>()) mask = static_cast<const RectMask2D*>(c.get());
        canvas = canvas || c->is<Canvas>();
    }
    const Level level(rect, canvas ? nullptr : above);
    const Level* belowAbove = rect ? &level : canvas ? nullptr : above;
    // A mask clips its children, not its own graphic.
    glm::vec4 childClip = clip;
    if (mask && mask->enabled() && rect) childClip = intersect(clip, rect->screenRect());
    const std::vector<GameObject*>& children = object.children();
    for (size_t i = children.size(); i-- > 0;)
        if (GameObject* hit = hitAtOrBelow(*children[i], childClip, belowAbove, point)) return hit;
    if (!rect || !UiDrawItem{nullptr, clip}.clipContains(point)) return nullptr;
    const auto& components = object.components();
    for (size_t i = components.size(); i-- > 0;) {
        const Behaviour& c = *components[i];
        if (c.destroyed() || !c.enabled() || !c.is<Graphic>() || !static_cast<const Graphic&>(c).raycastTarget) continue;
        if (RectTransform::containsScreenPoint(level.canvasMatrix(), level.layoutRect(), point)) return &c.gameObject();
    }
    return nullptr;
}
}  // namespace

GameObject* raycastUi(const World& world, glm::vec2 screenPixels) {
    const std::vector<Canvas*> canvases = canvasesInDrawOrder(world);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (GameObject* hit = hitAtOrBelow((*canvas)->gameObject(), kNoClip, nullptr, screenPixels)) return hit;
    return nullptr;
}

}  // namespace gs
