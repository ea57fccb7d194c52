/*
 * Switches a rectangle between its loaded arrangement and a wide one. awake must run first to
 * capture both; afterwards apply compares the screen's aspect with the threshold and writes the
 * values when the side changes.
 */
#include "platform/ui/landscape_layout.h"

#include "platform/core/screen.h"
#include "platform/data/component_table.h"
#include "platform/ui/rect_transform.h"

namespace gs {

GS_COMPONENT(LandscapeLayout);

namespace {
// The x component alone decides, so a vector is taken or left as a whole.
template <class V> V orLoaded(V wanted, V loaded, float keep) { return wanted.x >= keep ? loaded : wanted; }
}  // namespace

void LandscapeLayout::awake() {
    const RectTransform* rect = getComponent<RectTransform>();
    if (!rect) return;
    portrait_ = {rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition, rect->sizeDelta, transform().localScale()};
    wide_ = {orLoaded(anchorMin, portrait_.anchorMin, kKeep), orLoaded(anchorMax, portrait_.anchorMax, kKeep),
             orLoaded(pivot, portrait_.pivot, kKeep),         orLoaded(anchoredPosition, portrait_.anchoredPosition, kKeep),
             orLoaded(sizeDelta, portrait_.sizeDelta, kKeep), orLoaded(localScale, portrait_.localScale, kKeep)};
    captured_ = true;
    // The loaded values are already in place, so a narrow screen needs no write.
    landscape = false;
}

void LandscapeLayout::apply() {
    if (!captured_) return;
    const bool wide = screenOf(world()).aspect() >= fromAspect;
    // Writing on a switch alone lets changes made to the rectangle in between last until the next
    // one.
    if (wide == landscape) return;
    landscape = wide;
    put(wide ? wide_ : portrait_);
}

void LandscapeLayout::put(const Arrangement& a) {
    RectTransform* rect = getComponent<RectTransform>();
    if (!rect) return;
    rect->anchorMin = a.anchorMin;
    rect->anchorMax = a.anchorMax;
    rect->pivot = a.pivot;
    rect->anchoredPosition = a.anchoredPosition;
    rect->sizeDelta = a.sizeDelta;
    transform().setLocalScale(a.localScale);
}

}  // namespace gs
