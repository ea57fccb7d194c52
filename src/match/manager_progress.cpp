// What a match leaves behind: the level progression, the win's coins, and
// the end panels' buttons that leave the scene.
#include "flow/ads_manager.h"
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

void addInt(const char* key, int amount) { gs::prefs().setInt(key, gs::prefs().getInt(key) + amount); }
}  // namespace

void Manager::levelsAddition() {
    const int count = static_cast<int>(levels.size());
    const int played = savedIndex(PrefKey::levelNum, levels.size(), "levels");
    if (played < 0) return;
    int next = played + 1;
    if (played >= count - 1) {
        // A random template other than the first ones and the last; with too few
        // templates that range is empty and play starts over.
        if (count - 1 > kFirstReplayedLevel) {
            next = gs::random().range(kFirstReplayedLevel, count - 1);
        } else {
            gs::log::warning("MATCH: only {} levels; after the last one play starts over at 0", count);
            next = 0;
        }
    }
    gs::prefs().setInt(PrefKey::levelNum, next);
    if (!currentLevelInfo || !currentLevelInfo->match) return;

    addInt(PrefKey::levelScore, scoreAddition);
    const int threshold = gs::prefs().getInt(PrefKey::nextLevelScore);
    if (gs::prefs().getInt(PrefKey::levelScore) >= threshold) {
        addInt(PrefKey::levelScore, -threshold);  // the surplus carries over
        addInt(PrefKey::currentLevel, 1);
        addInt(PrefKey::nextLevelScore, NextLevelScore);
    }
    addInt(PrefKey::matchNum, 1);
}

void Manager::tuorialscene() { gs::scenes().load(kArcadeScene); }

void Manager::onclickContinue() {
    UISound();
    gs::scenes().load(kSplashScene);
}

void Manager::loadArcadeScene() {
    UISound();
    gs::GameObject* panel = need(winPanel, "winPanel");
    if (aracde && panel && panel->activeSelf() && !screAdded) {
        addInt(PrefKey::totalCoins, winniggScoreAdd);
        screAdded = true;  // a second press before the scene changes credits nothing more
    }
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

void Manager::DoubleScore() {
    if (screAdded) return;  // the win's coins are credited once
    hideRewardButton();
    screAdded = true;
    addInt(PrefKey::totalCoins, winniggScoreAdd + kDoubleRewardBonus);
}

void Manager::hideRewardButton() {
    gs::Button* button = need(rewardedAd, "rewardedAd");
    if (!button) return;
    if (gs::Animation* pulse = button->gameObject().getComponentInParent<gs::Animation>()) pulse->setEnabled(false);
    button->gameObject().setActive(false);
}
