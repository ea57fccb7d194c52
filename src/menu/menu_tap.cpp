/*
 * Hooks the button on the same object to the menu's tap sound, looking the manager up at each
 * click rather than holding a pointer.
 */
#include "menu/menu_tap.h"

#include "menu/menu_manager.h"
#include "platform/data/component_table.h"
#include "platform/ui/button.h"

GS_COMPONENT(MenuTap);

void MenuTap::awake() {
    if (gs::Button* button = getComponent<gs::Button>())
        button->addListener([&world = world()] {
            if (MenuManager* menu = MenuManager::instance(world)) menu->onTap();
        });
}
