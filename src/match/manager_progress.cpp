// What a match leaves behind: the level progression, the win's coins, and
// the end panels' buttons that leave the scene.
#include "flow/ads/ads_manager.h"
#include "match/manager.h"
#include "match/saved_index.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/scene_manager.h"
#include "platform/prefs/pref_store.h"
#include "progress/pref_keys.h"

namespace {
constexpr int kDoubleRewardBonus = 20;
// After the last template play goes on from this index (the first ones are the tutorials).
constexpr int kFirstReplayedLevel = 3;
constexpr int kSplashScene = 0;
constexpr int kMenuScene = 1;
constexpr int kArcadeScene = 2;

// The level index after the one at `played` of `count` templates.
int nextLevel(int played, int count) {
    if (played < count - 1) return played + 1;
    // A random template other than the first ones and the last; with too few
    // templates that range is empty and play starts over.
    if (count - 1 > kFirstReplayedLevel) return gs::random().range(kFirstReplayedLevel, count - 1);
    gs::log::warning("MATCH: only {} levels; after the last one play starts over at 0", count);
    return 0;
}
}  // namespace

// The whole end of a won level is one commit: a kill at any moment leaves the
// progress from before the win or from after it, never a part of each.
void Manager::levelsAddition() {
    gs::PrefStore& store = gs::prefs();
    store.transaction([&] {
        const int played = savedIndex(PrefKey::levelNum, levels.size(), "levels");
        if (played >= 0) store.setInt(PrefKey::levelNum, nextLevel(played, static_cast<int>(levels.size())));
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

void Manager::tuorialscene() { gs::scenes().load(kArcadeScene); }

void Manager::onclickContinue() {
    UISound();
    gs::scenes().load(kSplashScene);
}

// The win's coins were credited with the level's progression, so leaving adds nothing.
void Manager::loadArcadeScene() {
    UISound();
    gs::scenes().load(kMenuScene);
}

void Manager::loadMainMenu() {
    UISound();
    gs::scenes().load(kMenuScene);
}

void Manager::rewrdedAd() {
    UISound();
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->ShowRewardedAd("double", 0)) hideRewardButton();
}

// The win's own coins came with the level's progression; the video adds its bonus, once.
void Manager::DoubleScore() {
    if (screAdded) return;
    hideRewardButton();
    screAdded = true;
    gs::prefs().addInt(PrefKey::totalCoins, kDoubleRewardBonus);
}

void Manager::hideRewardButton() {
    gs::Button* button = need(rewardedAd, "rewardedAd");
    if (!button) return;
    if (gs::Animation* pulse = button->gameObject().getComponentInParent<gs::Animation>()) pulse->setEnabled(false);
    button->gameObject().setActive(false);
}
