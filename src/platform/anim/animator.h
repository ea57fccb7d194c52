#pragma once
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/game_object.h"

namespace gs {

// A named clip of an animator.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
};

// Plays named states. Each layer plays one state at a time; a state that
// does not loop holds its last frame. defaultState (if any) starts on layer 0
// when the animator is enabled.
class Animator : public Behaviour {
public:
    std::vector<AnimatorState> states;
    std::string defaultState;
    std::string state;       // run-time: the state of layer 0
    float stateTime = 0.0f;  // run-time: seconds into it

    // Restarts `state` from its start; layer -1 means layer 0. An unknown state is logged.
    void play(const std::string& state, int layer = -1);

    void onEnable() override;
    void update() override;

    template <class T> static void describe(T& t) {
        t.field("states", &Animator::states);
        t.field("defaultState", &Animator::defaultState);
        t.state("state", &Animator::state);
        t.state("stateTime", &Animator::stateTime);
        t.operation("play", &Animator::playState);
    }

private:
    void playState(std::string name) { play(name); }
    struct Playing {
        int state = -1;  // index into states
        float time = 0.0f;
    };
    std::vector<Playing> layers_;
};

template <>
struct Codec<AnimatorState> {
    static void load(const Json& j, AnimatorState& value, LoadContext& ctx);
    static OrderedJson dump(const AnimatorState& value, DumpContext& ctx);
    static void copy(AnimatorState& dst, const AnimatorState& src, CopyContext&) { dst = src; }
};

}  // namespace gs
