#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// The free-cash popup: offers a rewarded video for `reward` cash, then says
// whether one is on its way or none is available.
class FreeCash : public gs::Behaviour {
public:
    int reward = 0;
    gs::Ref<gs::GameObject> popupGetReward, popupRewardNotAvailble, popupViewAddsConfirmation;
    gs::Ref<gs::Text> cash;

    void onEnable() override;
    void btnViewAdd();
    void btnClosePopup() { gameObject().setActive(false); }

    template <class T> static void describe(T& t) {
        t.field("reward", &FreeCash::reward);
        t.field("popupGetReward", &FreeCash::popupGetReward);
        t.field("popupRewardNotAvailble", &FreeCash::popupRewardNotAvailble);
        t.field("popupViewAddsConfirmation", &FreeCash::popupViewAddsConfirmation);
        t.field("cash", &FreeCash::cash);
        t.operation("btnViewAdd", &FreeCash::btnViewAdd);
        t.operation("btnClosePopup", &FreeCash::btnClosePopup);
    }

private:
    void showPage(const gs::Ref<gs::GameObject>& page);
};
