#include "menu/shop/puck_manager.h"

#include "platform/core/random.h"
#include "platform/data/component_table.h"

GS_COMPONENT(PuckManager);

const ItemPanel::Kind& PuckManager::kind() const {
    static const Kind puck{"puck", "pucks", PrefKey::puckUnlockedSuffix, PrefKey::puckNum, 1, true};
    return puck;
}

// Page 0 draws pucks 0 to 4, page 1 pucks 5 to 10, page 2 pucks 12 to 16;
// the others can only be bought.
int PuckManager::drawIndex(int previous) const {
    switch (scroller ? scroller->_currentPage : 0) {
        case 0: return random().range(0, 5);
        case 1: return random().range(5, 11);
        case 2: return random().range(12, 17);
        default: return previous;
    }
}
