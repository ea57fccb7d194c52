#pragma once
#include <set>
#include <string>

#include "match/required_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// The goal of a practice toy: a 2D volume that counts the objects of one tag
// that come into it, each once, shows "count / target" and, at the target,
// shows its panel.
class PracticeTally : public gs::Behaviour {
public:
    std::string countedTag = "token";
    int target = 1;
    gs::Ref<gs::Text> label;
    gs::Ref<gs::GameObject> panel;
    int count = 0;  // run-time

    void start() override;
    void onTriggerEnter2D(gs::GameObject& other) override;

    template <class T> static void describe(T& t) {
        t.field("countedTag", &PracticeTally::countedTag);
        t.field("target", &PracticeTally::target);
        t.field("label", &PracticeTally::label);
        t.field("panel", &PracticeTally::panel);
        t.state("count", &PracticeTally::count);
    }

private:
    void show();

    std::set<const gs::GameObject*> counted_;
    RequiredRefs need{*this};
};
