#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world_instance.h"

// Asks the player to rate the game: the menu asks it at each start, and it
// opens every (displayPopupAfter + 1)th time until the player has rated.
// It lives across scenes; the copy a reloaded menu brings removes itself.
class RateUS_Popup : public gs::Behaviour {
public:
    gs::Ref<gs::GameObject> later;  // the dismiss button, shown 4 s after the popup opens
    static constexpr gs::WorldInstance<RateUS_Popup> instance{};
    int displayPopupAfter = 3;
    gs::Ref<gs::GameObject> popUp;
    int rateUScount = 0;
    static constexpr const char* isRated = "isRated";

    void awake() override;
    // Opens the popup; for its first half second a tap on it rates nothing
    // (it was meant for what lay there before).
    void show();
    bool CheckRateUS();
    void enableLater();
    void SetGameAsRated();
    void btnRateClick();
    void btnNoClick();

    template <class T> static void describe(T& t) {
        t.field("later", &RateUS_Popup::later);
        t.field("displayPopupAfter", &RateUS_Popup::displayPopupAfter);
        t.field("popUp", &RateUS_Popup::popUp);
        t.field("rateUScount", &RateUS_Popup::rateUScount);
        t.operation("CheckRateUS", &RateUS_Popup::CheckRateUS);
        t.operation("enableLater", &RateUS_Popup::enableLater);
        t.operation("SetGameAsRated", &RateUS_Popup::SetGameAsRated);
        t.operation("btnRateClick", &RateUS_Popup::btnRateClick);
        t.operation("btnNoClick", &RateUS_Popup::btnNoClick);
    }

private:
    double shownAt_ = -1.0;  // real seconds of the run when it last opened
};
