/*
 * Switches the popup between three pages: enabling it shows the confirmation, and btnViewAdd leads
 * to the reward page or the not-available page, depending on what ShowRewardedAd returns.
 */
#include "menu/free_cash.h"

#include "flow/ads/ads_manager.h"
#include "platform/data/component_table.h"

GS_COMPONENT(FreeCash);

void FreeCash::showPage(const gs::Ref<gs::GameObject>& page) {
    // Compares addresses, so `page` must be one of this object's own three fields; a copy of one
    // would hide all three pages.
    for (const auto* p : {&popupViewAddsConfirmation, &popupRewardNotAvailble, &popupGetReward})
        if (gs::GameObject* o = p->get()) o->setActive(p == &page);
}

void FreeCash::onEnable() { showPage(popupViewAddsConfirmation); }

void FreeCash::btnViewAdd() {
    AdsManager* ads = AdsManager::Instance(world());
    if (ads && ads->ShowRewardedAd("cash", reward)) {
        if (gs::Text* label = cash.get()) label->text = std::to_string(reward);
        showPage(popupGetReward);
    } else {
        showPage(popupRewardNotAvailble);
    }
}
