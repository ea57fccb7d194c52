#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// The pause of a running match (arcade, two-player, pack arena): its button
// in the top bar, Escape (Android's back) and the game losing the focus or
// going to the background stop the game clock, so the match clock, the
// physics, the opponent and every scheduled call and routine of the match
// wait; the panel offers Resume, Restart and Menu. A second Escape resumes.
// Once an end panel shows there is nothing to pause.
class MatchPause : public gs::Behaviour {
public:
    gs::Ref<gs::GameObject> panel;   // shown while paused
    gs::Ref<gs::GameObject> button;  // the pause button, shown while a pause is possible

    bool paused = false;  // run-time

    void awake() override;
    void update() override;
    void onDestroy() override;

    void pause();
    void resume();
    // The same match again from its start (the arcade: the same level).
    void restart();
    void toMenu();
    // A match is running or about to: no end panel shows yet.
    bool pausable() const;

    template <class T> static void describe(T& t) {
        t.field("panel", &MatchPause::panel);
        t.field("button", &MatchPause::button);
        t.state("paused", &MatchPause::paused);
        t.operation("pause", &MatchPause::pause);
        t.operation("resume", &MatchPause::resume);
        t.operation("restart", &MatchPause::restart);
        t.operation("toMenu", &MatchPause::toMenu);
    }

private:
    void leave();
};
