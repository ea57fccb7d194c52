#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace gs {

class RectTransform;

// Keeps the UI under it on the part of the screen that nothing covers
// (Screen's safe insets), clear of notches and bars. On a canvas, the canvas
// lays its children out in the safe part; elsewhere the object's own
// rectangle, which must be a child of a whole-screen one, becomes that part.
// Backgrounds under it listed in `edgeToEdge` still reach the screen's edges.
class SafeArea : public Behaviour {
public:
    std::vector<Ref<RectTransform>> edgeToEdge;

    // `whole` (canvas units) less the insets, `scale` pixels to a unit.
    glm::vec4 within(glm::vec4 whole, float scale) const;

    void onEnable() override { fit(); }
    void lateUpdate() override { fit(); }

    template <class T> static void describe(T& t) { t.field("edgeToEdge", &SafeArea::edgeToEdge); }

private:
    void fit();
};

}  // namespace gs
