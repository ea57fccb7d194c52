#pragma once
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// The shop button's badge: how many of a panel's items are still locked
// ("5 pucks to collect!"), counted each time it shows and after every
// unlock; once every item is unlocked the badge says so.
class LockedBadge : public gs::Behaviour {
public:
    gs::Ref<gs::GameObject> panel;  // carries the item panel (PuckManager, ...)
    gs::Ref<gs::Text> words;
    std::string noun = "pucks";

    void update() override;

    template <class T> static void describe(T& t) {
        t.field("panel", &LockedBadge::panel);
        t.field("words", &LockedBadge::words);
        t.field("noun", &LockedBadge::noun);
    }
};
