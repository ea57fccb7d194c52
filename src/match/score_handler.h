#pragma once
#include "match/required_refs.h"
#include "platform/core/game_object.h"

// A simple score piece: every entry into a half's volume counts, with no
// latch (a piece bouncing across a boundary twice counts twice).
class ScoreHandler : public gs::Behaviour {
public:
    bool enemy = false;  // the piece belongs to the opponent

    void onTriggerEnter(gs::GameObject& other) override;

    template <class T> static void describe(T& t) { t.field("enemy", &ScoreHandler::enemy); }

private:
    RequiredRefs need{*this};
};
