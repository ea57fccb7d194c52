#pragma once
#include "match/required_refs.h"
#include "platform/core/game_object.h"

// Starts the match clock of a practice scene at once: a practice round has
// no opponent search and no names to show, which is where the two-player
// table starts it.
class PracticeRound : public gs::Behaviour {
public:
    void start() override;

    template <class T> static void describe(T&) {}

private:
    RequiredRefs need{*this};
};
