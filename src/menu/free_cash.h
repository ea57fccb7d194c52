#pragma once
#include <string>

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
    gs::Ref<gs::Text> rewardMessage;  // optional: the get page's words, told once the video has paid

    void awake() override;
    void onEnable() override;
    void btnViewAdd();
    void btnClosePopup() { gameObject().setActive(false); }

    template <class T> static void describe(T& t) {
        t.field("reward", &FreeCash::reward);
        t.field("popupGetReward", &FreeCash::popupGetReward);
        t.field("popupRewardNotAvailble", &FreeCash::popupRewardNotAvailble);
        t.field("popupViewAddsConfirmation", &FreeCash::popupViewAddsConfirmation);
        t.field("cash", &FreeCash::cash);
        t.field("rewardMessage", &FreeCash::rewardMessage);
        t.operation("btnViewAdd", &FreeCash::btnViewAdd);
        t.operation("btnClosePopup", &FreeCash::btnClosePopup);
    }

private:
    void showPage(const gs::Ref<gs::GameObject>& page);
    void paid();
    std::string waitingWords_;  // the get page's words before the video has paid
};
