#pragma once
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// The exit popup: "yes" quits the game; each opening may show one of its
// descriptions at random.
class popupExit : public gs::Behaviour {
public:
    std::vector<std::string> descritions;
    bool showRandomDescriptions = false;
    gs::Ref<gs::Text> descriptionText;

    void onEnable() override;
    void btnYes();
    // Stays in the game; the exit placement's interstitial may show now, after the question.
    void btnNo();

    template <class T> static void describe(T& t) {
        t.field("descritions", &popupExit::descritions);
        t.field("showRandomDescriptions", &popupExit::showRandomDescriptions);
        t.field("descriptionText", &popupExit::descriptionText);
        t.operation("btnYes", &popupExit::btnYes);
        t.operation("btnNo", &popupExit::btnNo);
    }
};
