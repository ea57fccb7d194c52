// What the advertising manager does with the service's events: the banner's
// and the interstitial's are logged; a rewarded video watched to its end
// credits the pending reward, one closed early or failed tells the player.
#include <fmt/format.h>

#include "common/constants.h"
#include "common/pref_keys.h"
#include "flow/ads/ads_manager.h"
#include "flow/ads/reward_events.h"
#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/core/world_events.h"
#include "platform/prefs/pref_store.h"

namespace {

constexpr int kDoubleRewardExtra = 20;  // what the double-reward popup announces
constexpr int kCashAndGoldCoins = 50;
constexpr int kCashAndGoldCash = 300;

// The menu's coin labels and the chest's cash label show a credit at once.
void showBalances(const gs::World& world) { gs::WorldEvents<BalancesCredited>::raise(world, {}); }

// The first line of every handler: the channel, the event and the error text.
void logEvent(const gs::ComponentLog& log, gs::AdChannel channel, int adEvent, const std::string& error) {
    log.info(fmt::format("{} {}\n{}", gs::channelName(channel), gs::adEventName(adEvent), error));
}

// The banner's and the interstitial's events are only logged.
void logOnly(const gs::ComponentLog& log, gs::AdChannel channel, int adEvent, const std::string& error) {
    logEvent(log, channel, adEvent, error);
    const char* what = channel == gs::AdChannel::Banner ? "banner" : "interstitial";
    switch (adEvent) {
        case gs::ad_event::closed: log.info(fmt::format("The {} has been closed.", what)); break;
        case gs::ad_event::clicked: log.info(fmt::format("The {} has been clicked.", what)); break;
        case gs::ad_event::shown: log.info(fmt::format("The {} has been shown.", what)); break;
        case gs::ad_event::showFailed: log.warning(fmt::format("The {} failed to show: {}", what, error)); break;
        default: break;
    }
}

void popup(const gs::World& world, const char* kind, const std::string& heading, const std::string& message) {
    gs::WorldEvents<RewardNotice>::raise(world, {kind, heading, message});
}

void addInt(gs::PrefStore& prefs, const char* key, int amount, int missing) {
    prefs.setInt(key, prefs.getInt(key, missing) + amount);
}

void logReward(const gs::ComponentLog& log, int amount) { log.info(fmt::format("Set Reward here and uncomment this : Reward = {}", amount)); }

}  // namespace

void AdsManager::HandleBannerEvent(int adEvent, const std::string& error) {
    logOnly(log(), gs::AdChannel::Banner, adEvent, error);
}

void AdsManager::HandleInterstitialEvent(int adEvent, const std::string& error) {
    logOnly(log(), gs::AdChannel::Interstitial, adEvent, error);
}

void AdsManager::HandleRewardVideoEvent(int adEvent, const std::string& error) {
    logEvent(log(), gs::AdChannel::RewardedVideo, adEvent, error);
    switch (adEvent) {
        case gs::ad_event::closed:
            if (!dontShowDB) popup(world(), "fail", "OOPS", "you skipped the ad, watch complete ad to get reward");
            log().info("The ad was skipped before reaching the end.");
            log().info("The rewarded video has been closed.");
            break;
        case gs::ad_event::finished:
            creditReward();
            log().info("The ad was successfully shown.");
            break;
        case gs::ad_event::clicked: log().info("The rewarded video has been clicked."); break;
        case gs::ad_event::shown: log().info("The rewarded video has been shown."); break;
        case gs::ad_event::showFailed:
            if (!dontShowDB) popup(world(), "fail", "oops", "ad is not available please try again later");
            log().warning("The rewarded video failed to show: " + error);
            break;
        default: break;
    }
}

void AdsManager::creditReward() {
    // A video credits the reward it was asked for once; a second finished event finds nothing waiting.
    PendingReward& pending = pendingReward(world());
    if (!pending.waiting) {
        log().warning(fmt::format("AdsManager: a finished rewarded video with no reward waiting ('{}', {}); nothing credited",
                                     pending._rewardType, pending._reward));
        return;
    }
    pending.waiting = false;
    const int amount = pending._reward;
    const std::string kind = pending._rewardType;
    if (kind == "coinsmain") {
        prefs().transaction([&] {
            addInt(prefs(), PrefKey::totalCoins, amount, PrefDefault::totalCoins);
            Constants::Cash(prefs(), Constants::Cash(prefs()) + amount);
        });
        showBalances(world());
        if (!dontShowDB) popup(world(), "complete", "CONGRATULATION", fmt::format("{} Coins added", amount));
        logReward(log(), amount);
    }
    if (kind == "double") {
        gs::WorldEvents<DoubleRewardCredited>::raise(world(), {});
        addInt(prefs(), PrefKey::Coins, amount, PrefDefault::CoinsForRewards);
        if (!dontShowDB) popup(world(), "complete", "CONGRATULATION", fmt::format("{} Coins Extra Added", kDoubleRewardExtra));
        logReward(log(), amount);
    }
    if (kind == "cashandgold") {
        prefs().transaction([&] {
            addInt(prefs(), PrefKey::Coins, kCashAndGoldCoins, PrefDefault::CoinsForRewards);
            Constants::Cash(prefs(), Constants::Cash(prefs()) + kCashAndGoldCash);
        });
        showBalances(world());
        logReward(log(), amount);
    }
    // The free-cash popup promised this much cash: the player gets what it announced.
    if (kind == "cash") {
        Constants::Cash(prefs(), Constants::Cash(prefs()) + amount);
        showBalances(world());
        if (!dontShowDB) popup(world(), "complete", "CONGRATULATION", fmt::format("{} Cash added", amount));
        logReward(log(), amount);
    }
}
