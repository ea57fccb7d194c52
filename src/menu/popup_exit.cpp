#include "menu/popup_exit.h"

#include "flow/ads/ads_manager.h"
#include "platform/app/application.h"
#include "platform/core/random.h"
#include "platform/data/component_table.h"

GS_COMPONENT(popupExit);

void popupExit::onEnable() {
    if (!showRandomDescriptions || descritions.empty()) return;
    if (gs::Text* t = descriptionText.get()) t->text = descritions[random().range(0, static_cast<int>(descritions.size()))];
}

// The engine ends the run after this frame and closes the store on its way out.
void popupExit::btnYes() { app().quit(); }

void popupExit::btnNo() {
    gameObject().setActive(false);
    if (AdsManager* ads = AdsManager::Instance(world())) ads->Exit();
}
