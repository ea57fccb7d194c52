#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace gs {

class RectTransform;

// Keeps its layout rectangle on the part of the screen that nothing covers
// (Screen's safe insets): the UI under it stays clear of notches and bars.
// Its own rectangle must be the whole screen's child (a canvas or a
// full-screen panel). Backgrounds under it listed in `edgeToEdge` still reach
// the screen's edges.
class SafeArea : public Behaviour {
public:
    std::vector<Ref<RectTransform>> edgeToEdge;

    void onEnable() override { fit(); }
    void lateUpdate() override { fit(); }

    template <class T> static void describe(T& t) { t.field("edgeToEdge", &SafeArea::edgeToEdge); }

private:
    void fit();
};

}  // namespace gs
