// What a match leaves behind: the level progression, the win's coins, and
// the end panels' buttons that leave the scene.
#include "common/constants.h"
#include "common/pref_keys.h"
#include "common/saved_index.h"
#include "flow/ads/ads_manager.h"
#include "match/manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/scene_manager.h"
#include "platform/prefs/pref_store.h"

namespace {
constexpr int kDoubleRewardBonus = 20;
// After the last template play goes on from this index (the first ones are the tutorials).
constexpr int kFirstReplayedLevel = 3;

// The level index after the one at `played` of `count` templates.
int nextLevel(const Manager& manager, int played, int count) {
    if (played < count - 1) return played + 1;
    // A random template other than the first ones and the last; with too few
    // templates that range is empty and play starts over.
    if (count - 1 > kFirstReplayedLevel) return manager.random().range(kFirstReplayedLevel, count - 1);
    manager.log().warning("MATCH: only {} levels; after the last one play starts over at 0", count);
    return 0;
}
}  // namespace

// The whole end of a won level is one commit: a kill at any moment leaves the
// progress from before the win or from after it, never a part of each.
void Manager::levelsAddition() {
    gs::PrefStore& store = prefs();
    store.transaction([&] {
        const int played = savedIndex(*this, PrefKey::levelNum, levels.size(), "levels");
        if (played >= 0) store.setInt(PrefKey::levelNum, nextLevel(*this, played, static_cast<int>(levels.size())));
        // Only the win panel follows with the win's coins: not a tutorial, not a bonus level.
        const bool winPanelFollows = !currentLevelInfo || (!currentLevelInfo->tutorial && !currentLevelInfo->bonus);
        if (aracde && winPanelFollows) store.addInt(PrefKey::totalCoins, winniggScoreAdd);
        if (!currentLevelInfo || !currentLevelInfo->match) return;

        store.addInt(PrefKey::levelScore, scoreAddition);
        const int32_t threshold = store.getInt(PrefKey::nextLevelScore);
        if (store.getInt(PrefKey::levelScore) >= threshold) {
            store.addInt(PrefKey::levelScore, -int64_t{threshold});  // the surplus carries over
            store.addInt(PrefKey::currentLevel, 1);
            store.addInt(PrefKey::nextLevelScore, NextLevelScore);
        }
        store.addInt(PrefKey::matchNum, 1);
    });
}

void Manager::tuorialscene() { scenes().load(Constants::Scene::Gameplay); }

void Manager::onclickContinue() {
    UISound();
    scenes().load(Constants::Scene::Splash);
}

// The win's coins were credited with the level's progression, so leaving adds nothing.
void Manager::loadArcadeScene() {
    UISound();
    scenes().load(Constants::Scene::MainMenu);
}

void Manager::playArcadeLevel() {
    UISound();
    scenes().load(Constants::Scene::Gameplay);
}

void Manager::loadMainMenu() {
    UISound();
    scenes().load(Constants::Scene::MainMenu);
}

void Manager::rewrdedAd() {
    UISound();
    AdsManager* ads = AdsManager::Instance(world());
    if (!ads || !ads->ShowRewardedAd("double", 0)) hideRewardButton();
}

// The win's own coins came with the level's progression; the video adds its bonus, once.
void Manager::DoubleScore() {
    if (screAdded) return;
    hideRewardButton();
    screAdded = true;
    prefs().addInt(PrefKey::totalCoins, kDoubleRewardBonus);
}

void Manager::hideRewardButton() {
    gs::Button* button = need(rewardedAd, "rewardedAd");
    if (!button) return;
    if (gs::Animation* pulse = button->gameObject().getComponentInParent<gs::Animation>()) pulse->setEnabled(false);
    button->gameObject().setActive(false);
}
