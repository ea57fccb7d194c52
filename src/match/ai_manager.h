#pragma once
#include <vector>

#include "match/required_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// The computer opponent, on a trigger volume over the far half: it lists the
// pucks lying there and, while the match clock runs, starts one shot at a
// time with a puck drawn from the list (the shot itself is DragObject's).
class AIManager : public gs::Behaviour {
public:
    std::vector<gs::Ref<gs::GameObject>> EnemySidePucks;
    int gameDelay = 0;         // seconds between the clock starting and the first shot
    bool puckSeleted = false;  // a shot is in progress, or the first delay has not passed
    bool invoked = false;      // the first delay has been scheduled

    void start() override;
    void update() override;
    void onTriggerEnter(gs::GameObject& other) override;
    void onTriggerExit(gs::GameObject& other) override;
    void playerNotSelected() { puckSeleted = false; }

    template <class T> static void describe(T& t) {
        t.state("EnemySidePucks", &AIManager::EnemySidePucks);
        t.field("gameDelay", &AIManager::gameDelay);
        t.state("puckSeleted", &AIManager::puckSeleted);
        t.state("invoked", &AIManager::invoked);
        t.operation("playerNotSelected", &AIManager::playerNotSelected);
    }

private:
    void shootWithListedPuck();
    RequiredRefs need{*this};
};
