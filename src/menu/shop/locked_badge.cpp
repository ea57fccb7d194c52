#include "menu/shop/locked_badge.h"

#include "menu/shop/item_panel.h"
#include "platform/data/component_table.h"

GS_COMPONENT(LockedBadge);

// Counted every frame it shows: an unlock anywhere (the shop, a reward) shows at once.
void LockedBadge::update() {
    const gs::GameObject* holder = panel.get();
    const ItemPanel* items = holder ? holder->getComponent<ItemPanel>() : nullptr;
    gs::Text* text = words.get();
    if (!items || !text) return;
    const int locked = items->lockedCount();
    text->text = locked > 0 ? std::to_string(locked) + " " + noun + " to collect!" : "All " + noun + " collected!";
}
