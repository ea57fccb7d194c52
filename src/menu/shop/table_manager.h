#pragma once
#include "menu/shop/item_panel.h"

// The table panel. A table button's child 0 is both its lock overlay and the
// picture shown as the current choice. All tables share one page, which the
// random unlock draws from.
class tableManager : public ItemPanel {
public:
    std::vector<gs::Ref<gs::Button>> tables;

    template <class T> static void describe(T& t) {
        t.field("tables", &tableManager::tables);
        describeShared(t);
    }

protected:
    const Kind& kind() const override;
    const std::vector<gs::Ref<gs::Button>>& items() const override { return tables; }
};
