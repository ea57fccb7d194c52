#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "match/manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

// Plays arcade matches one after another for long runs (--matches N, with the
// built-in player): once a match is decided and its end panel is up, it
// leaves for the menu as the panel's button does, and from the menu it starts
// the next match as the arcade button does, so progress goes from level to
// level in one store. A full-screen advert and the rate dialog are closed
// after a look, as a person would close them. Each match ends with one line on `report`: its number,
// the level, the result, the stored progress and the process's memory. After
// `matches` it stops the game. A match that never ends stops it too.
class MatchChain : public gs::Behaviour {
public:
    int matches = 1;
    std::ostream* report = nullptr;

    void update() override;
    int played() const { return played_; }

    template <class T> static void describe(T& t) {
        t.field("matches", &MatchChain::matches);
        t.state("played", &MatchChain::played_);
    }

private:
    // What is known of the match being followed once it is decided.
    struct Decided {
        std::string level;
        MatchResult result;
        double after;  // seconds of game time from the scene's start
    };

    void closeAdvert(float dt);
    bool answerRateDialog();
    void follow(Manager& manager);
    void writeLine();
    void stop(const char* why);

    gs::Ref<Manager> match_;  // the match being followed
    std::optional<Decided> decided_;
    bool written_ = false;  // its line is out
    int levelAtStart_ = 0;
    int matchNumAtStart_ = 0;
    double startedAt_ = 0.0;
    float sinceDecided_ = 0.0f;
    float panelShown_ = 0.0f;
    float inMenu_ = 0.0f;
    float advertShown_ = 0.0f;
    float sinceLastEnd_ = 0.0f;
    int played_ = 0;
};
