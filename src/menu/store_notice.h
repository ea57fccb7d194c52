#pragma once
#include "platform/core/game_object.h"

// A line telling the player that progress will not last: its object shows
// only while the preference store keeps everything in memory (a browser that
// refuses its storage, a store file that cannot be opened).
class StoreNotice : public gs::Behaviour {
public:
    void awake() override;

    template <class T> static void describe(T&) {}
};
