#pragma once
#include "menu/shop/item_panel.h"

// The avatar panel, run like the puck and table panels: flag 1 means
// unlocked, avatar 0 always is, buying and the random unlock charge their
// prices; the random unlock draws from all of them, as they share one page.
class avatarManager : public ItemPanel {
public:
    std::vector<gs::Ref<gs::Button>> avatars;

    template <class T> static void describe(T& t) {
        t.field("avatars", &avatarManager::avatars);
        describeShared(t);
    }

protected:
    const Kind& kind() const override;
    const std::vector<gs::Ref<gs::Button>>& items() const override { return avatars; }
};
