#pragma once
#include "platform/core/game_object.h"

// Plays the menu's tap sound (MenuManager::onTap) when the button on this object is clicked.
class MenuTap : public gs::Behaviour {
public:
    void awake() override;

    template <class T> static void describe(T&) {}
};
