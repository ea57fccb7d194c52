#pragma once
#include "menu/scroll_snap_rect.h"
#include "menu/shop/item_panel.h"

// The puck panel: its buttons sit on the pages of a paged scroller, and the
// random unlock draws from the page in view. Choosing a puck also feeds the
// two-player choice of the menu.
class PuckManager : public ItemPanel {
public:
    gs::Ref<ScrollSnapRect> scroller;
    std::vector<gs::Ref<gs::Button>> pucks;

    template <class T> static void describe(T& t) {
        t.field("scroller", &PuckManager::scroller);
        t.field("pucks", &PuckManager::pucks);
        describeShared(t);
    }

protected:
    const Kind& kind() const override;
    const std::vector<gs::Ref<gs::Button>>& items() const override { return pucks; }
    std::vector<int> itemsInView() const override;
};
