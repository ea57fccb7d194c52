/*
 * Counts the menu's requests and opens the rating popup when enough have passed and no rating is
 * stored. The count lives in the shared object kept across scenes, so reloading the menu does not
 * reset it.
 */
#include "menu/rate_us_popup.h"

#include "common/menu_links.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/prefs/pref_store.h"

GS_COMPONENT(RateUS_Popup);

namespace {
constexpr double kDeafSeconds = 0.5;
}  // namespace

void RateUS_Popup::awake() {
    // A second copy leaves before registering itself, so the first keeps the instance and its
    // count.
    if (RateUS_Popup* shared = instance(world()); shared && shared != this) {
        gameObject().world().destroy(&gameObject());
        return;
    }
    instance.set(*this);
    gameObject().world().keepAcrossScenes(&gameObject());
}

bool RateUS_Popup::CheckRateUS() {
    if (prefs().getInt(isRated, 0) != 0) return false;
    // With displayPopupAfter at 3, calls one to three only count; the fourth opens the popup and
    // resets the count to 0.
    if (++rateUScount <= displayPopupAfter) return false;
    if (gs::GameObject* l = later.get()) l->setActive(false);
    invoke("enableLater", 4.0f);
    rateUScount = 0;
    show();
    return true;
}

void RateUS_Popup::show() {
    if (gs::GameObject* p = popUp.get()) p->setActive(true);
    // Unscaled time keeps the half second real even if game time is slowed or paused.
    shownAt_ = clock().unscaledTime;
}

void RateUS_Popup::enableLater() {
    if (gs::GameObject* l = later.get()) l->setActive(true);
}

void RateUS_Popup::SetGameAsRated() { prefs().setInt(isRated, 1); }

void RateUS_Popup::btnRateClick() {
    if (clock().unscaledTime - shownAt_ < kDeafSeconds) {
        log().info("MENU: a tap on the rate popup in its first {} s rates nothing", kDeafSeconds);
        return;
    }
    app().openLink(menu_links::storePage(app()));
    SetGameAsRated();
    btnNoClick();
}

void RateUS_Popup::btnNoClick() {
    if (gs::GameObject* p = popUp.get()) p->setActive(false);
}
