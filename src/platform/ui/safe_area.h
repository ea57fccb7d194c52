#pragma once
#include "platform/core/behaviour.h"

namespace gs {

// Keeps its layout rectangle on the part of the screen that nothing covers
// (Screen's safe insets): the UI under it stays clear of notches and bars,
// while backgrounds beside it still reach the edges.
class SafeArea : public Behaviour {
public:
    void onEnable() override { fit(); }
    void lateUpdate() override { fit(); }

    template <class T> static void describe(T&) {}

private:
    void fit();
};

}  // namespace gs
