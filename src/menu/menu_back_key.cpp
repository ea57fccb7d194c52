/*
 * Turns one Escape press into at most one action, trying the candidates from the front of the
 * screen to the back. Each step returns once it has acted, so the exit button is reached only when
 * nothing else was open.
 */
#include "menu/menu_back_key.h"

#include "menu/generic_popup.h"
#include "menu/menu_manager.h"
#include "menu/rate_us_popup.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"

GS_COMPONENT(MenuBackKey);

void MenuBackKey::update() {
    if (input().getKeyDown(gs::Key::Escape)) goBack();
}

void MenuBackKey::goBack() {
    // The popups that live across scenes are drawn above the menu.
    if (GenericPopup* popups = GenericPopup::instance(world()); popups && popups->closeTopmost()) return;
    if (RateUS_Popup* rate = RateUS_Popup::instance(world()); rate && rate->popUp && rate->popUp->activeInHierarchy()) {
        // Works even while the popup's later button is still hidden.
        rate->btnNoClick();
        return;
    }
    for (const auto& b : closeButtons)
        if (gs::Button* button = b.get(); button && button->gameObject().activeInHierarchy()) {
            // Clicking the button runs its own listeners too, which hiding the panel would skip.
            button->click();
            return;
        }
    if (MenuManager* menu = MenuManager::instance(world()); menu && menu->menuOn) {
        menu->onClickForward();
        return;
    }
    if (gs::Button* exit = exitButton.get()) exit->click();
}
