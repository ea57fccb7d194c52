/*
 * Switches a popup between three pages: enabling it returns to the confirmation page, and asking
 * for a video leads to the reward page or the unavailable one. A later BalancesCredited event
 * rewrites the reward page's message if that page is showing.
 */
#include "menu/free_cash.h"

#include "flow/ads/ads_manager.h"
#include "flow/ads/reward_events.h"
#include "platform/core/world_events.h"
#include "platform/data/component_table.h"

GS_COMPONENT(FreeCash);

// Pages are matched by address, so the argument must be one of this object's own three members; a
// copy would hide them all.
void FreeCash::showPage(const gs::Ref<gs::GameObject>& page) {
    for (const auto* p : {&popupViewAddsConfirmation, &popupRewardNotAvailble, &popupGetReward})
        if (gs::GameObject* o = p->get()) o->setActive(p == &page);
}

void FreeCash::awake() {
    // Kept because paid() overwrites this label, and btnViewAdd() puts the words back for the next
    // video.
    if (gs::Text* words = rewardMessage.get()) waitingWords_ = words->text;
    gs::WorldEvents<BalancesCredited>::listen(*this, &FreeCash::paid);
}

void FreeCash::onEnable() { showPage(popupViewAddsConfirmation); }

// The get page no longer promises what has come.
void FreeCash::paid() {
    const gs::GameObject* page = popupGetReward.get();
    if (gs::Text* words = rewardMessage.get(); words && page && page->activeInHierarchy()) words->text = "cash added to your balance.";
}

void FreeCash::btnViewAdd() {
    AdsManager* ads = AdsManager::Instance(world());
    if (ads && ads->ShowRewardedAd("cash", reward)) {
        if (gs::Text* label = cash.get()) label->text = std::to_string(reward);
        if (gs::Text* words = rewardMessage.get()) words->text = waitingWords_;
        showPage(popupGetReward);
    } else {
        showPage(popupRewardNotAvailble);
    }
}
