/*
 * Finds the topmost graphic under a screen point. hit first brings the kept lists up to date, then
 * orders the canvases and tries each one's targets from the top until one contains the point.
 * Targets, levels and masks refer to each other by index into flat lists that refresh rebuilds
 * together. Rectangles and clips are worked out on demand and remembered for one pass.
 */
#include "platform/ui/raycast_targets.h"

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_raycast.h"

namespace gs {

GameObject* RaycastTargets::hit(const World& world, glm::vec2 screenPixels) {
    refresh(world);
    // Higher sortingOrder on top, hierarchy order among equals; the orders
    // are fields that change at any time, and there are a few canvases.
    order_.clear();
    // An insertion sort that moves past strictly higher orders alone, so equal canvases keep their
    // hierarchy order. The pointers hold because canvases_ doesn't change after refresh.
    for (const CanvasTargets& canvas : canvases_) {
        auto at = order_.end();
        while (at != order_.begin() && (*(at - 1))->canvas->sortingOrder > canvas.canvas->sortingOrder) --at;
        order_.insert(at, &canvas);
    }
    // A new pass number outdates all remembered layouts and clips without clearing them. Rebuilt
    // entries start at 0, which is never current, as the count is raised before use.
    ++pass_;
    for (auto canvas = order_.rbegin(); canvas != order_.rend(); ++canvas)
        if (GameObject* found = hitOn(**canvas, screenPixels)) return found;
    return nullptr;
}

RaycastTargets::Stamp RaycastTargets::stampOf(const World& world) {
    return {world.changesOf<Canvas>(), world.changesOf<RectTransform>(), world.changesOf<Graphic>(), world.changesOf<RectMask2D>(),
            world.parentChanges()};
}

void RaycastTargets::refresh(const World& world) {
    const Stamp now = stampOf(world);
    if (keepable_ && builtAt_ == now) return;
    // Set before collecting, since collect can only lower it. If it ends false, the next raycast
    // rebuilds even when the stamp is equal.
    keepable_ = true;
    canvases_.clear();
    levels_.clear();
    masks_.clear();
    for (Canvas* canvas : rootCanvasesInHierarchyOrder(world)) {
        canvases_.push_back({canvas, {}});
        collect(canvas->gameObject(), kNone, kNone, canvases_.back().targets);
    }
    layoutPass_.assign(levels_.size(), 0);
    // Old values may remain here, but their pass of 0 keeps them from being read.
    layouts_.resize(levels_.size());
    clipPass_.assign(masks_.size(), 0);
    clips_.resize(masks_.size());
    builtAt_ = now;
}

// The graphics at or below `object` in the order a raycast tries them: later
// children first, each child's subtree before its parent's own graphics,
// later components first. A graphic counts only on an object with a
// rectangle. A rectangle builds on the nearest one above it, none past a
// canvas; a mask clips its children, not its own graphics.
void RaycastTargets::collect(const GameObject& object, int32_t clip, int32_t above, std::vector<Target>& out) {
    // An inactive object ends the walk for its whole subtree.
    if (object.destroyed() || !object.activeInHierarchy()) return;
    const RectTransform* rect = nullptr;
    const RectMask2D* mask = nullptr;
    const Canvas* canvas = nullptr;
    for (const auto& c : object.components()) {
        if (c->destroyed()) continue;
        if (!rect && c->is<RectTransform>()) rect = static_cast<const RectTransform*>(c.get());
        if (!mask && c->is<RectMask2D>()) mask = static_cast<const RectMask2D*>(c.get());
        if (c->is<Canvas>()) {
            if (!canvas) canvas = static_cast<const Canvas*>(c.get());
            // A disabled canvas or rectangle still goes into the lists, but the stamp may miss its
            // changes, so the lists aren't kept.
            keepable_ = keepable_ && c->enabled();
        }
    }
    keepable_ = keepable_ && (!rect || rect->enabled());
    int32_t level = kNone;
    if (rect) {
        level = static_cast<int32_t>(levels_.size());
        // A parent's level is added before its children's, so `above` refers to an earlier entry.
        levels_.push_back({rect, canvas, canvas ? kNone : above});
    }
    // An object without a rectangle passes on the level above it, unless it is a canvas, where the
    // chain starts afresh.
    const int32_t childAbove = rect ? level : canvas ? kNone : above;
    int32_t childClip = clip;
    if (mask && mask->enabled() && rect) {
        childClip = static_cast<int32_t>(masks_.size());
        masks_.push_back({rect, clip});
    }
    const std::vector<GameObject*>& children = object.children();
    for (size_t i = children.size(); i-- > 0;) collect(*children[i], childClip, childAbove, out);
    if (!rect) return;
    const auto& components = object.components();
    for (size_t i = components.size(); i-- > 0;) {
        const Behaviour& c = *components[i];
        // Uses `clip` and not `childClip`, so a mask's own graphics are clipped by outer masks
        // alone.
        if (!c.destroyed() && c.enabled() && c.is<Graphic>()) out.push_back({static_cast<const Graphic*>(&c), level, clip});
    }
}

GameObject* RaycastTargets::hitOn(const CanvasTargets& canvas, glm::vec2 point) {
    for (const Target& target : canvas.targets) {
        if (!target.graphic->raycastTarget) continue;
        // A clipped graphic doesn't block the point; the search goes on to the one behind it.
        if (!UiDrawItem{nullptr, clipOf(target.clip)}.clipContains(point)) continue;
        const Layout& layout = layoutOf(target.level);
        if (RectTransform::containsScreenPoint(layout.canvasMatrix, layout.rect, point)) return &target.graphic->gameObject();
    }
    return nullptr;
}

const RaycastTargets::Layout& RaycastTargets::layoutOf(int32_t index) {
    const auto i = static_cast<size_t>(index);
    if (layoutPass_[i] != pass_) {
        const Level& level = levels_[i];
        // The recursion fills the levels above first. layouts_ already has its full size, so the
        // references stay valid meanwhile.
        const Layout* above = level.above == kNone ? nullptr : &layoutOf(level.above);
        Layout& layout = layouts_[i];
        layout.rect = level.rect->rectWithin(above ? &above->rect : nullptr, level.canvas);
        layout.canvasMatrix = level.rect->canvasMatrixWithin(layout.rect, above ? &above->canvasMatrix : nullptr, level.canvas);
        layoutPass_[i] = pass_;
    }
    return layouts_[static_cast<size_t>(index)];
}

const glm::vec4& RaycastTargets::clipOf(int32_t index) {
    if (index == kNone) return kNoClip;
    const auto i = static_cast<size_t>(index);
    if (clipPass_[i] != pass_) {
        const Mask& mask = masks_[i];
        const glm::vec4 outer = clipOf(mask.outer);
        // Nested masks clip to what they have in common. The mask counts with its upright screen
        // bounds, even when it is turned.
        clips_[i] = intersectClips(outer, mask.rect->screenRect());
        clipPass_[i] = pass_;
    }
    return clips_[i];
}

}  // namespace gs
