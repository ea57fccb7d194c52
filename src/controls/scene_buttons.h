#pragma once
#include <string>

#include "platform/core/game_object.h"

// Button actions of the two-player and practice scenes: play the scene again,
// or open another scene by build number or name. The match's tap sound plays
// first when a match manager is there.
class SceneButtons : public gs::Behaviour {
public:
    void playAgain();
    void open(std::string scene);

    template <class T> static void describe(T& t) {
        t.operation("playAgain", &SceneButtons::playAgain);
        t.operation("open", &SceneButtons::open);
    }
};
