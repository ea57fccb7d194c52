#include "menu/shop/puck_manager.h"

#include "platform/data/component_table.h"

GS_COMPONENT(PuckManager);

namespace {
bool liesOn(const gs::GameObject& object, const gs::GameObject& page) {
    for (const gs::GameObject* o = &object; o; o = o->parent())
        if (o == &page) return true;
    return false;
}
}  // namespace

const ItemPanel::Kind& PuckManager::kind() const {
    static const Kind puck{"puck", "pucks", PrefKey::puckUnlockedSuffix, PrefKey::puckNum, 1, true};
    return puck;
}

// The pucks whose buttons lie on the scroller's page in view, as the scene
// lays them out; without a scroller every puck is in view.
std::vector<int> PuckManager::itemsInView() const {
    const gs::RectTransform* pages = scroller ? scroller->_container.get() : nullptr;
    if (!pages) return ItemPanel::itemsInView();
    const gs::GameObject* page = pages->gameObject().child(scroller->_currentPage);
    std::vector<int> inView;
    for (int i = 0; page && i < static_cast<int>(pucks.size()); ++i)
        if (const gs::Button* b = pucks[i].get(); b && liesOn(b->gameObject(), *page)) inView.push_back(i);
    return inView;
}
