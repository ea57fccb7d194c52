/*
 * Runs the menu from its button calls and keeps what must last in the preferences: balance,
 * switches, names and puck choices. In the two-player path onClick1vs1 resets the choice, the
 * first puck tap counts for player 1 and later ones for player 2. A delayed offSelection then
 * brings up the name screen and lets NextScene load the match.
 */
#include "menu/menu_manager.h"

#include "common/constants.h"
#include "flow/ads/ads_manager.h"
#include "flow/ads/reward_events.h"
#include "menu/rate_us_popup.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world_events.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_manager.h"
#include "platform/prefs/pref_store.h"

GS_COMPONENT(MenuManager);

namespace {
// Seconds that player 2's marker and the last prompt stay in view before the name screen replaces
// them.
constexpr float kNameScreenDelay = 1.5f;

void setSprite(const gs::Ref<gs::Image>& image, const gs::Sprite& sprite) {
    if (gs::Image* i = image.get()) i->sprite = sprite;
}
void setShown(const gs::Ref<gs::GameObject>& object, bool shown) {
    if (gs::GameObject* o = object.get()) o->setActive(shown);
}
int stored(const gs::PrefStore& prefs, const char* key, int fallback) { return prefs.getInt(key, fallback); }
}  // namespace

void MenuManager::onEnable() {
    instance.set(*this);
    gs::WorldEvents<BalancesCredited>::listen(*this, &MenuManager::updateCoins);
    // Seeds the balance before the labels read it, and only when the key is missing, so a balance
    // spent down to 0 stays 0.
    if (!prefs().hasKey(PrefKey::totalCoins)) prefs().setInt(PrefKey::totalCoins, PrefSeed::totalCoins);
    updateCoins();
}

void MenuManager::start() {
    singlePlay = true;
    if (unlockBtns.size() > 1) setShown(unlockBtns[random().range(0, static_cast<int>(unlockBtns.size()) - 1)], true);
    // Player 1's key stands for both names: they are seeded together.
    if (!prefs().hasKey(PrefKey::P1name)) {
        prefs().setString(PrefKey::P1name, PrefSeed::P1name);
        prefs().setString(PrefKey::P2name, PrefSeed::P2name);
    }
    // The stored name goes in as placeholder, not as text, so an untouched field stays empty and
    // does not overwrite it later.
    if (gs::InputField* f = Player1Name.get()) f->setPlaceholderText(prefs().getString(PrefKey::P1name));
    if (gs::InputField* f = Player2Name.get()) f->setPlaceholderText(prefs().getString(PrefKey::P2name));
    if (RateUS_Popup* rate = RateUS_Popup::instance(world())) rate->CheckRateUS();
    SoundCheck();
}

void MenuManager::updateCoins() {
    const std::string balance = std::to_string(stored(prefs(), PrefKey::totalCoins, PrefDefault::totalCoins));
    if (gs::Text* t = totalCoins.get()) t->text = balance;
    if (gs::Text* t = totalCoisSelection.get()) t->text = balance;
}

// In both preferences 0 means on and 1 means off. With another value the icon and the tune are
// left as they are.
void MenuManager::SoundCheck() {
    const int effects = stored(prefs(), PrefKey::sfx, PrefDefault::sfx);
    if (effects == 0 || effects == 1) setSprite(Sfx, effects == 0 ? sfxOn : sfxOff);
    const int tune = stored(prefs(), PrefKey::music, PrefDefault::music);
    if (tune == 0 || tune == 1) {
        if (gs::AudioSource* s = source.get()) tune == 0 ? s->play() : s->stop();
        setSprite(music, tune == 0 ? MusicOn : MusicOff);
    }
}

// Tests the value before the tap: a stored 1 shows the on icon and becomes 0, a stored 0 the
// reverse.
void MenuManager::onclicksfx() {
    const int effects = stored(prefs(), PrefKey::sfx, PrefDefault::sfx);
    if (effects != 0 && effects != 1) return;
    setSprite(Sfx, effects == 1 ? sfxOn : sfxOff);
    prefs().setInt(PrefKey::sfx, effects == 1 ? 0 : 1);
}

// Flips like onclicksfx, but also starts or stops the tune at once.
void MenuManager::onclickMusic() {
    const int tune = stored(prefs(), PrefKey::music, PrefDefault::music);
    if (tune != 0 && tune != 1) return;
    if (gs::AudioSource* s = source.get()) tune == 1 ? s->play() : s->stop();
    setSprite(music, tune == 1 ? MusicOn : MusicOff);
    prefs().setInt(PrefKey::music, tune == 1 ? 0 : 1);
}

void MenuManager::onClickArcade() { scenes().load(Constants::Scene::Gameplay); }

void MenuManager::onClick1vs1() {
    singlePlay = false;
    // Each visit to the puck choice starts over with player 1.
    clearChoiceMarkers();
    player1Selected = player2Selected = moveTonext = false;
    promptChoice();
}

void MenuManager::onClickSelection() {
    // From here onClickSelectedBall ignores taps, and promptChoice hides the prompt.
    singlePlay = true;
    clearChoiceMarkers();
    promptChoice();
}

void MenuManager::onClickForward() {
    // menuOn still holds the state before the tap, so an open menu plays "Back" and is then marked
    // closed.
    if (gs::Animator* a = menu.get()) a->play(menuOn ? "Back" : "forward", 0);
    menuOn = !menuOn;
}

// Null for an index outside the list or an unset button; callers check the result, which also
// covers a button without a second child.
gs::GameObject* MenuManager::badgeOf(int index) const {
    if (index < 0 || index >= static_cast<int>(allPucks.size()) || !allPucks[index]) return nullptr;
    return allPucks[index]->gameObject().child(1);
}

void MenuManager::markChoice(int index, const gs::Sprite& marker) {
    gs::GameObject* badge = badgeOf(index);
    if (!badge) return;
    badge->setActive(true);
    if (auto* image = badge->getComponent<gs::Image>()) image->sprite = marker;
}

// The second child of an unlocked puck's button carries the markers; a locked one keeps its lock.
void MenuManager::clearChoiceMarkers() {
    for (int i = 0; i < static_cast<int>(allPucks.size()); ++i) {
        gs::GameObject* badge = badgeOf(i);
        auto* image = badge ? badge->getComponent<gs::Image>() : nullptr;
        // Markers are told from locks by their sprite, so the two marker sprites must differ from
        // the lock's picture.
        if (image && (image->sprite == p1Selected || image->sprite == p2Selected)) badge->setActive(false);
    }
    // Otherwise player 2's first pick of the next round would move a marker left from this one.
    p2Choice_ = -1;
}

// The flags decide whose tap this is. Player 2 may tap again until the name screen comes, and each
// tap overwrites the stored choice.
void MenuManager::onClickSelectedBall(int index) {
    if (singlePlay) return;
    if (!player1Selected) {
        prefs().setInt(PrefKey::p1Puck, index);
        markChoice(index, p1Selected);
        player1Selected = true;
        promptChoice();
        return;
    }
    // A changed mind moves player 2's marker; player 1's stays where it was.
    if (p2Choice_ >= 0 && p2Choice_ != index) {
        // Both players may share a puck. If player 1 took 2 and player 2 taps 2 and then 5, puck 2
        // gets player 1's marker back and 5 gets player 2's.
        if (p2Choice_ == stored(prefs(), PrefKey::p1Puck, PrefDefault::p1Puck))
            markChoice(p2Choice_, p1Selected);
        else if (gs::GameObject* badge = badgeOf(p2Choice_))
            badge->setActive(false);
    }
    prefs().setInt(PrefKey::p2Puck, index);
    markChoice(index, p2Selected);
    // Set only after the check above, which needs the previous choice.
    p2Choice_ = index;
    player2Selected = true;
    promptChoice();
    if (AdsManager* ads = AdsManager::Instance(world())) ads->RequestBanner();
    invoke("offSelection", kNameScreenDelay);
}

void MenuManager::promptChoice() {
    gs::Text* prompt = choicePrompt.get();
    if (!prompt) return;
    prompt->gameObject().setActive(!singlePlay);
    prompt->text = !player1Selected ? "Player 1: choose your puck" : !player2Selected ? "Player 2: choose your puck" : "Get ready!";
}

// Copies the picture from the first child of the chosen puck's button. When the index or a part is
// missing, the name screen keeps the picture it had.
void MenuManager::showChosenPuck(const gs::Ref<gs::Image>& picture, const char* key) {
    const int index = stored(prefs(), key, 0);
    gs::GameObject* button = index >= 0 && index < static_cast<int>(allPucks.size()) && allPucks[index] ? &allPucks[index]->gameObject() : nullptr;
    gs::Image* source = button && button->child(0) ? button->child(0)->getComponent<gs::Image>() : nullptr;
    if (gs::Image* shown = picture.get(); shown && source) shown->sprite = source->sprite;
}

void MenuManager::offSelection() {
    // Opens the gate that NextScene tests. The pictures are read from the preferences now, so a
    // choice changed during the delay is the one shown.
    moveTonext = true;
    showChosenPuck(p1PuckPicture, PrefKey::p1Puck);
    showChosenPuck(p2PuckPicture, PrefKey::p2Puck);
    setShown(characterPanel, false);
    setShown(namePanel, true);
}

void MenuManager::onClickPlayer1Name() {
    // An empty field keeps the stored name.
    if (gs::InputField* f = Player1Name.get(); f && !f->text.empty()) prefs().setString(PrefKey::P1name, f->text);
}

void MenuManager::onClickPlayer2Name() {
    if (gs::InputField* f = Player2Name.get(); f && !f->text.empty()) prefs().setString(PrefKey::P2name, f->text);
}

void MenuManager::NextScene() {
    // Saves both names even when the match cannot load yet, so a name typed last needs no separate
    // confirmation.
    onClickPlayer1Name();
    onClickPlayer2Name();
    if (moveTonext) scenes().load(Constants::TwoPlayerMatch);
}

void MenuManager::onTap() {
    // Reads the switch at each tap, so a change by onclicksfx takes effect with the next one.
    if (gs::AudioSource* player = sfxPlayer.get(); player && tapSound && stored(prefs(), PrefKey::sfx, PrefDefault::sfx) == 0)
        player->playOneShot(tapSound);
}
