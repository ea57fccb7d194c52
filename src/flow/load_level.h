#pragma once
#include "platform/core/behaviour.h"

// A timed jump: a while after its scene starts it opens the main menu.
class LoadLevel : public gs::Behaviour {
public:
    float Delay = 3.0f;

    void start() override;
    void nextLevel();

    template <class T> static void describe(T& t) {
        t.field("Delay", &LoadLevel::Delay);
        t.operation("nextLevel", &LoadLevel::nextLevel);
    }
};
