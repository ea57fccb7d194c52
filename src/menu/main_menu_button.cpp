/*
 * Answers the main menu's buttons, mostly by showing the popup that belongs to each one. An unset
 * popup reference is skipped without an error.
 */
#include "menu/main_menu_button.h"

#include "flow/ads/ads_manager.h"
#include "menu/rate_us_popup.h"
#include "platform/data/component_table.h"

GS_COMPONENT(MainMenuButton);

namespace {
void show(const gs::Ref<gs::GameObject>& popup) {
    if (gs::GameObject* p = popup.get()) p->setActive(true);
}
}  // namespace

// The question comes first: the exit interstitial may follow "Stay" (popupExit::btnNo).
void MainMenuButton::OnClickExit() { show(popupExit); }

void MainMenuButton::OnClickRateus() {
    // The rating popup is reached through its world instance, not a field, because it outlives the
    // menu scene.
    if (RateUS_Popup* rate = RateUS_Popup::instance(world())) rate->show();
}

void MainMenuButton::OnClickMoreGames() {
    show(popupMoreGame);
    // The popup is shown even when there is no advertising manager.
    if (AdsManager* ads = AdsManager::Instance(world())) ads->MoreGames();
}

void MainMenuButton::OnClickPrivcyPolicy() { show(popupPrivcyPolicy); }
void MainMenuButton::OnclickFacebook() { show(popupFacebook); }
void MainMenuButton::OnClickbtnFreeCash() { show(popupFreeCash); }
