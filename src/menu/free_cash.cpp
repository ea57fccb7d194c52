#include "menu/free_cash.h"

#include "platform/data/component_registry.h"

GS_COMPONENT(FreeCash);

void FreeCash::showPage(const gs::Ref<gs::GameObject>& page) {
    for (const auto* p : {&popupViewAddsConfirmation, &popupRewardNotAvailble, &popupGetReward})
        if (gs::GameObject* o = p->get()) o->setActive(p == &page);
}

void FreeCash::onEnable() { showPage(popupViewAddsConfirmation); }

void FreeCash::btnViewAdd() {
    // ADS: when AdsManager.Instance->ShowRewardedAd("cash", reward) starts a video, write
    // `reward` into `cash` and show popupGetReward instead. Without a manager no video can start.
    showPage(popupRewardNotAvailble);
}
