#pragma once
#include "platform/anim/animation_clip.h"
#include "platform/core/game_object.h"

namespace gs {

// Plays its clip from the start each time it is enabled, looping when the
// clip loops (else it holds the last frame), until it is disabled.
class Animation : public Behaviour {
public:
    AnimationClip clip;
    float time = 0.0f;  // run-time: seconds into the clip

    void onEnable() override;
    void update() override;
    // Restarts the clip from its start.
    void play();

    template <class T> static void describe(T& t) {
        t.field("clip", &Animation::clip);
        t.state("time", &Animation::time);
        t.operation("play", &Animation::play);
    }
};

}  // namespace gs
