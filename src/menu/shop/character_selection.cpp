/*
 * Switches the selection screen between its puck, avatar and table tabs, and hides the banner
 * while the screen is in use. All tab buttons go through openTab, which sets the background, tab
 * pictures and panels together so they cannot disagree.
 */
#include "menu/shop/character_selection.h"

#include "flow/ads/ads_manager.h"
#include "platform/data/component_table.h"

GS_COMPONENT(CharacterSelection);

namespace {
void setSprite(const gs::Ref<gs::Image>& image, const gs::Sprite& sprite) {
    if (gs::Image* i = image.get()) i->sprite = sprite;
}
void setShown(const gs::Ref<gs::GameObject>& object, bool shown) {
    if (gs::GameObject* o = object.get()) o->setActive(shown);
}
}  // namespace

void CharacterSelection::onEnable() {
    if (AdsManager* ads = AdsManager::Instance(world())) ads->HideBanner();
    // The screen opens on the pucks each time, whichever tab was used last.
    onClickPuck();
}

void CharacterSelection::openTab(Tab tab) {
    setSprite(Bg, tab == Tab::pucks ? puckBg : tab == Tab::avatars ? avaterBg : tableBg);
    setSprite(puck, tab == Tab::pucks ? puckSelected : puckUnselected);
    setSprite(Avatar, tab == Tab::avatars ? avatarSelected : AvatarUnselected);
    setSprite(table, tab == Tab::tables ? tableSelected : tableUnselected);
    // Hide first, so that a panel's own start never sees two panels at once.
    setShown(puckPanel, false);
    setShown(avatarPanel, false);
    setShown(tablePanel, false);
    // Also runs when the current tab is tapped again: its panel is hidden and shown anew.
    setShown(tab == Tab::pucks ? puckPanel : tab == Tab::avatars ? avatarPanel : tablePanel, true);
}

void CharacterSelection::onClickPuck() { openTab(Tab::pucks); }
void CharacterSelection::onClickAvatar() { openTab(Tab::avatars); }
void CharacterSelection::onClickTable() { openTab(Tab::tables); }

// Asks for the banner that onEnable hid; the screen itself is not closed here.
void CharacterSelection::onClickBaack() {
    if (AdsManager* ads = AdsManager::Instance(world())) ads->RequestBanner();
}
