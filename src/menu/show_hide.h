#pragma once
#include "platform/core/game_object.h"

// Lets buttons wired in data show or hide a panel: put it on the panel and
// call its operations.
class ShowHide : public gs::Behaviour {
public:
    void Show() { gameObject().setActive(true); }
    void Hide() { gameObject().setActive(false); }

    template <class T> static void describe(T& t) {
        t.operation("Show", &ShowHide::Show);
        t.operation("Hide", &ShowHide::Hide);
    }
};
