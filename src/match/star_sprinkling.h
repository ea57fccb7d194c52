#pragma once
#include <vector>

#include "platform/anim/animation.h"
#include "platform/core/game_object.h"

// Panel decoration: the stars twinkle one at a time, each drawn at random and
// shown for a random whole number of seconds, with random pauses between.
class StarSprinkling : public gs::Behaviour {
public:
    std::vector<gs::Ref<gs::Animation>> stars;  // each star's object also carries its image
    int delay = 0;  // a star shows under delay / 2 seconds; the pause after it is under delay seconds

    void start() override;

    template <class T> static void describe(T& t) {
        t.field("stars", &StarSprinkling::stars);
        t.field("delay", &StarSprinkling::delay);
    }

private:
    gs::Routine twinkle();
};
