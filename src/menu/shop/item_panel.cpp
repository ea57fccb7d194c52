/*
 * Runs buying and choosing for a row of item buttons, while the derived panel supplies the keys,
 * the list and the page in view. At start it fills in prices, restores the saved choice and wires
 * each button to onClickBallBtn. A click on an unlocked item chooses and saves it; a click on a
 * locked one is kept in lastIndex until onclickYes buys it. Unlock flags and coins live in the
 * preference store, and both kinds of purchase end in unlock, which pays first and then updates
 * the button and the coin labels.
 */
#include "menu/shop/item_panel.h"

#include <string_view>
#include <utility>

#include "common/saved_index.h"
#include "flow/ads/ads_manager.h"
#include "menu/generic_popup.h"
#include "menu/menu_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/text.h"
#include "progress/purchase.h"

namespace {
// Used both for the text on screen and for the reward asked of the advert, so the two amounts
// agree.
constexpr int kExtraCoinsReward = 100;

void show(const gs::Ref<gs::GameObject>& panel) {
    if (gs::GameObject* p = panel.get()) p->setActive(true);
}
void refreshCoinLabels(const gs::World& world) {
    if (MenuManager* menu = MenuManager::instance(world)) menu->updateCoins();
}
// The search resumes after the inserted value, so a value that contained the name could not loop
// forever.
void replaceAll(std::string& text, std::string_view name, const std::string& value) {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
}

template <class F> void forEachText(gs::GameObject& root, F&& f) {
    if (gs::Text* text = root.getComponent<gs::Text>()) f(*text);
    for (gs::GameObject* child : root.children()) forEachText(*child, f);
}

void tell(const gs::World& world, const char* popup, const std::string& heading, const std::string& message) {
    if (GenericPopup* popups = GenericPopup::instance(world)) popups->ShowPopup(popup, heading, message, false);
}
}  // namespace

// The index comes first: item 3 with the suffix "puckUnlocked" gives "3puckUnlocked". Reordering a
// panel's buttons therefore reassigns the stored unlocks.
std::string ItemPanel::flagKey(int index) const { return std::to_string(index) + kind().flagSuffix; }

// The first item is everyone's from the start, before the panel has first opened and stored it so.
bool ItemPanel::isUnlocked(int index) const {
    return index == 0 || prefs().getInt(flagKey(index), PrefDefault::unlocked) == 1;
}

int ItemPanel::lockedCount() const {
    int locked = 0;
    for (int i = 0; i < static_cast<int>(items().size()); ++i) locked += isUnlocked(i) ? 0 : 1;
    return locked;
}

// Returns null in two cases: an index out of range, which is logged, and an empty slot in the
// list, which is not. Callers must check before use.
gs::Button* ItemPanel::button(int index) const {
    const auto& list = items();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        log().warning("SHOP: {} on '{}' has no {} {} (its {} hold {})", kind().item, gameObject().path(), kind().item,
                         index, kind().listField, list.size());
        return nullptr;
    }
    return list[index].get();
}

std::vector<int> ItemPanel::itemsInView() const {
    std::vector<int> all(items().size());
    for (int i = 0; i < static_cast<int>(all.size()); ++i) all[i] = i;
    return all;
}

void ItemPanel::start() {
    showPrices();
    prefs().setInt(flagKey(0), 1);  // the first item is always unlocked
    const auto& list = items();
    const int chosen = savedIndex(*this, kind().choiceKey, list.size(), kind().listField);
    // A negative result means there is no choice to restore, and the picture and frames stay as
    // they are.
    if (chosen >= 0) choose(chosen);
    gs::Ref<ItemPanel> self(this);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        gs::Button* b = list[i].get();
        // An empty slot is skipped but still takes up its index, so the flags of later items keep
        // matching.
        if (!b) continue;
        // The listener tests its reference at each click instead of relying on a bare this.
        b->addListener([self, i] {
            if (self) self->onClickBallBtn(i);
        });
        if (isUnlocked(i)) showUnlocked(i);
    }
}

// The panel's and its dialogs' texts name the prices as {GeneralBuyingPrice}
// and {randomUnlockPrice}, and the video's coins as {extraCoinsReward}, so
// each amount is written once: in the panel's fields and here.
void ItemPanel::showPrices() {
    // Replacement is done in place: with a price of 250, "Pay {randomUnlockPrice}" becomes "Pay
    // 250". The placeholder is then gone, so a price changed later does not reach the texts.
    const std::pair<std::string_view, int> amounts[] = {{"{GeneralBuyingPrice}", GeneralBuyingPrice},
                                                        {"{randomUnlockPrice}", randomUnlockPrice},
                                                        {"{extraCoinsReward}", kExtraCoinsReward}};
    // A dialog that lies inside the panel is visited twice, which does no harm as the second visit
    // finds no placeholders.
    for (gs::GameObject* root : {&gameObject(), itemLockedPanel.get(), RandomUnlockPanel.get(), notEnoughCoinsPanel.get(),
                                 extraCoinsPanel.get()})
        if (root)
            forEachText(*root, [&](gs::Text& label) {
                for (const auto& [name, amount] : amounts) replaceAll(label.text, name, std::to_string(amount));
            });
}

// Shows the item's picture (child 0 of its button) as the current choice, and
// frames its button (the child "Chosen", where a button has one) alone.
void ItemPanel::choose(int index) {
    gs::Button* b = button(index);
    gs::GameObject* picture = b ? b->gameObject().child(0) : nullptr;
    gs::Image* source = picture ? picture->getComponent<gs::Image>() : nullptr;
    if (gs::Image* shown = currentSelected.get(); shown && source) shown->sprite = source->sprite;
    const auto& list = items();
    // This runs even if the picture could not be copied; an index without a button turns every
    // frame off.
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (gs::Button* each = list[i].get())
            if (gs::GameObject* frame = each->gameObject().find("Chosen")) frame->setActive(i == index);
}

void ItemPanel::showUnlocked(int index) {
    gs::Button* b = button(index);
    if (!b) return;
    b->setInteractable(true);
    if (gs::GameObject* lock = b->gameObject().child(kind().lockChild)) lock->setActive(false);
}

void ItemPanel::onClickBallBtn(int index) {
    if (!button(index)) return;
    if (isUnlocked(index)) {
        choose(index);
        if (kind().feedsTwoPlayerChoice)
            if (MenuManager* menu = MenuManager::instance(world())) menu->onClickSelectedBall(index);
        prefs().setInt(kind().choiceKey, index);
        return;
    }
    // The confirmation carries no index, so onclickYes reads it from here.
    lastIndex = index;
    show(itemLockedPanel);
}

// Both callers compare the balance with the price before they come here.
void ItemPanel::unlock(int index, int price) {
    payAndUnlock(prefs(), price, flagKey(index));
    showUnlocked(index);
    refreshCoinLabels(world());
}

void ItemPanel::onclickYes() {
    // A second confirmation of the same purchase finds it unlocked and pays nothing.
    if (!button(lastIndex) || isUnlocked(lastIndex)) return;
    // A balance equal to the price is enough.
    if (coinBalance(prefs()) < GeneralBuyingPrice) {
        show(notEnoughCoinsPanel);
        return;
    }
    unlock(lastIndex, GeneralBuyingPrice);
}

void ItemPanel::randomUnlock() {
    show(coinBalance(prefs()) < randomUnlockPrice ? notEnoughCoinsPanel : RandomUnlockPanel);
}

void ItemPanel::RandonUnlockYes() {
    // The balance may have changed since the confirmation opened.
    if (coinBalance(prefs()) < randomUnlockPrice) {
        show(notEnoughCoinsPanel);
        return;
    }
    // Draws repeat and may hit the same unlocked item again, so a page with a locked item can
    // still yield none. With 5 items there are 4 draws; if one of two items in view is locked, all
    // 4 miss with a chance of 1 in 16. A panel with a single item makes no draw.
    const int attempts = static_cast<int>(items().size()) - 1;
    const std::vector<int> inView = itemsInView();
    for (int attempt = 0; attempt < attempts && !inView.empty(); ++attempt) {
        const int index = inView[random().range(0, static_cast<int>(inView.size()))];
        if (!button(index) || isUnlocked(index)) continue;
        // Payment happens only once a locked item has been drawn, so a failed draw costs nothing.
        unlock(index, randomUnlockPrice);
        tell(world(), "complete", "Unlocked!", std::string("A new ") + kind().item + " is yours.");
        return;
    }
    tell(world(), "fail", "No luck", std::string("The draw found no locked ") + kind().item + " this time. Nothing was charged.");
}

void ItemPanel::onClickExtraCoisYes() {
    if (gs::GameObject* p = extraCoinsPanel.get()) p->setActive(false);
    // The coins come when the video has been watched to its end.
    if (AdsManager* ads = AdsManager::Instance(world()))
        ads->ShowRewardedAd("coinsmain", kExtraCoinsReward);
    else
        tell(world(), "fail", "No video", "No video is ready right now. Please try again later.");
}
