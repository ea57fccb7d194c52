#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// The top bar's count of the coins picked up in a bonus round, where the bar
// shows no scores: `panel` shows while the match is a bonus round, and
// `amount` the coins picked up so far.
class CoinTally : public gs::Behaviour {
public:
    gs::Ref<gs::GameObject> panel;
    gs::Ref<gs::Text> amount;

    void update() override;

    template <class T> static void describe(T& t) {
        t.field("panel", &CoinTally::panel);
        t.field("amount", &CoinTally::amount);
    }
};
