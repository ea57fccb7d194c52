/*
 * Turns anchors, pivot and size into a rectangle, and rotation and scale into a matrix. rect gives
 * the unturned box in canvas units with y up; canvasMatrix carries points of that box to screen
 * pixels with y down, so the two are used together. Both climb to the root on each call and keep
 * nothing. The Within variants take the parent's results instead, so a caller that walks the
 * hierarchy can compute each level once.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/core/screen.h"
#include "platform/data/component_table.h"
#include "platform/ui/canvas.h"
#include "platform/ui/safe_area.h"

namespace gs {

GS_COMPONENT(RectTransform);

namespace {
glm::mat3 translation(glm::vec2 t) {
    glm::mat3 m(1.0f);
    // glm stores columns, so the third column holds the offset.
    m[2] = glm::vec3(t, 1.0f);
    return m;
}
}  // namespace

// Objects without a layout rectangle in between (plain groups) are passed over.
RectTransform* RectTransform::parentRect() const {
    // A canvas starts its own layout, so its rectangle has no parent even when nested.
    if (getComponent<Canvas>()) return nullptr;
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        // Checked before the canvas: a canvas object with a rectangle is a valid parent, while one
        // without ends the search and containerRect stands in.
        if (RectTransform* r = p->getComponent<RectTransform>()) return r;
        if (p->getComponent<Canvas>()) return nullptr;
    }
    return nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

// The whole canvas, or the screen for a rectangle outside any canvas.
glm::vec4 RectTransform::containerRect() const {
    if (const Canvas* c = canvas()) return {0.0f, 0.0f, c->size()};
    const Screen& screen = screenOf(world());
    return {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

glm::vec4 RectTransform::rect() const {
    const RectTransform* p = parentRect();
    if (!p) return rectWithin(nullptr, getComponent<Canvas>());
    const glm::vec4 parent = p->rect();
    return rectWithin(&parent, getComponent<Canvas>());
}

glm::vec4 RectTransform::rectWithin(const glm::vec4* parentRectangle, const Canvas* ownCanvas) const {
    // On a canvas object anchors, pivot and sizeDelta are ignored; it fills its container or the
    // safe part of it.
    if (ownCanvas) {
        const SafeArea* safe = getComponent<SafeArea>();
        return safe && safe->enabled() ? safe->within(containerRect(), ownCanvas->scaleFactor()) : containerRect();
    }
    const glm::vec4 parent = parentRectangle ? *parentRectangle : containerRect();
    const glm::vec2 origin(parent.x, parent.y), extent(parent.z, parent.w);
    const glm::vec2 boxMin = origin + anchorMin * extent;
    const glm::vec2 boxMax = origin + anchorMax * extent;
    // sizeDelta adds to the anchored box. In a 400x200 parent with anchors 0 and 1, pivot 0.5 and
    // sizeDelta -20, the size is 380x180, the pivot lands at (200, 100) and the corner at (10,
    // 10).
    const glm::vec2 sz = boxMax - boxMin + sizeDelta;
    const glm::vec2 pivotPoint = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;
    const glm::vec2 corner = pivotPoint - sz * pivot;
    return {corner, sz};
}

glm::vec2 RectTransform::size() const {
    const glm::vec4 r = rect();
    return {r.z, r.w};
}

glm::vec2 RectTransform::pivotPosition() const { return pivotIn(rect()); }

glm::vec2 RectTransform::pivotIn(glm::vec4 r) const { return glm::vec2(r.x, r.y) + glm::vec2(r.z, r.w) * pivot; }

// The anchors' share stays the same, so the difference goes to sizeDelta: at size 100 with
// sizeDelta -20, a wish for 150 gives 30. On a canvas object this doesn't change the size.
void RectTransform::setSizeWithCurrentAnchors(glm::vec2 wanted) { sizeDelta += wanted - size(); }

glm::mat3 RectTransform::canvasMatrix() const {
    const RectTransform* parent = parentRect();
    if (!parent) return canvasMatrixWithin(rect(), nullptr, getComponent<Canvas>());
    const glm::mat3 parentMatrix = parent->canvasMatrix();
    return canvasMatrixWithin(rect(), &parentMatrix, getComponent<Canvas>());
}

glm::mat3 RectTransform::canvasMatrixWithin(const glm::vec4& ownRect, const glm::mat3* parentMatrix, const Canvas* ownCanvas) const {
    // Each level turns and scales its subtree about its own pivot.
    glm::mat3 local(1.0f);
    // The canvas object's own rotation and scale are left out.
    if (!ownCanvas) {
        const Transform& t = transform();
        const glm::vec3 s = t.localScale();
        const glm::vec3 x = t.localRotation() * glm::vec3(1, 0, 0);
        // Unturned (most of a UI), the angle is a zero: its cosine and sine without the library's work.
        const bool unturned = x.y == 0.0f && x.x > 0.0f;
        const float angle = unturned ? x.y : std::atan2(x.y, x.x);
        const float cosine = unturned ? 1.0f : std::cos(angle), sine = unturned ? angle : std::sin(angle);
        glm::mat3 turn(1.0f);
        // The columns are the turned axes times their scale, so scaling comes before turning.
        turn[0] = glm::vec3(cosine * s.x, sine * s.x, 0.0f);
        turn[1] = glm::vec3(-sine * s.y, cosine * s.y, 0.0f);
        const glm::vec2 p = pivotIn(ownRect);
        // Read from the right: the pivot moves to the origin, the turn applies, and it moves back,
        // so the pivot itself stays in place.
        local = translation(p) * turn * translation(-p);
    }
    // The parent's matrix already ends in screen pixels; converting again here would flip y twice.
    if (parentMatrix) return *parentMatrix * local;
    // Canvas units (y up) to screen pixels (y down).
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    glm::mat3 toScreen(1.0f);
    toScreen[0] = glm::vec3(scale, 0.0f, 0.0f);
    toScreen[1] = glm::vec3(0.0f, -scale, 0.0f);
    // Screen y is the height less the scaled canvas y: on a screen 1080 high at scale 2, y = 100
    // becomes 880.
    toScreen[2] = glm::vec3(0.0f, static_cast<float>(screenOf(world()).height), 1.0f);
    return toScreen * local;
}

void RectTransform::screenCorners(glm::vec2 corners[4]) const {
    const glm::mat3 m = canvasMatrix();
    const glm::vec4 r = rect();
    // Lower left, upper left, upper right, lower right, as seen on the canvas before any turn.
    const glm::vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(m * glm::vec3(local[i], 1.0f));
}

glm::vec4 RectTransform::screenRect() const {
    glm::vec2 c[4];
    screenCorners(c);
    // Takes the bounds of all four corners, as a turn or the y flip can make any of them the
    // smallest. For a turned rectangle the result is larger than the rectangle itself.
    glm::vec2 lo = c[0], hi = c[0];
    for (const glm::vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

glm::vec2 RectTransform::screenCentre() const {
    const glm::vec4 r = rect();
    return glm::vec2(canvasMatrix() * glm::vec3(r.x + r.z * 0.5f, r.y + r.w * 0.5f, 1.0f));
}

glm::vec2 RectTransform::screenToCanvas(glm::vec2 pixels) const { return screenToCanvas(canvasMatrix(), pixels); }

glm::vec2 RectTransform::screenToCanvas(const glm::mat3& canvasMatrix, glm::vec2 pixels) {
    // A scale of zero on an axis flattens the matrix so that it has no inverse; NaN marks that no
    // canvas point exists.
    if (std::abs(glm::determinant(canvasMatrix)) < 1e-12f) return glm::vec2(NAN);
    return glm::vec2(glm::inverse(canvasMatrix) * glm::vec3(pixels, 1.0f));
}

bool RectTransform::containsScreenPoint(glm::vec2 pixels) const { return containsScreenPoint(canvasMatrix(), rect(), pixels); }

bool RectTransform::containsScreenPoint(const glm::mat3& canvasMatrix, glm::vec4 r, glm::vec2 pixels) {
    const glm::vec2 p = screenToCanvas(canvasMatrix, pixels);
    // Edges count as inside. Comparisons with NaN are false, so a flattened rectangle contains no
    // point.
    return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

}  // namespace gs
