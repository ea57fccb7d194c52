/*
 * Asks for consent once, starts the advertising service, and shows banners, interstitials and
 * rewarded videos. Activation is the gate: awake() leaves the object inactive until an answer is
 * stored, and onEnable() then passes the consent on, initialises the service, sets the handlers
 * and asks for the banner, in that order. The menu and game events share showInterstitial(). A
 * rewarded video leaves its request in the world's PendingReward, from which the finished event
 * credits it.
 */
#include "flow/ads/ads_manager.h"

#include "common/menu_links.h"
#include "common/pref_keys.h"
#include "platform/ads/ads_system.h"
#include "platform/app/application.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_manager.h"
#include "platform/prefs/pref_store.h"

GS_COMPONENT(AdsManager);

namespace {
constexpr int kBannerAlignment = gs::ad_align::bottom | gs::ad_align::centre;  // 34
constexpr float kPopupQuietSeconds = 3.0f;
constexpr float kSceneAfterAnswerSeconds = 1.0f;
constexpr size_t kLongestEventName = 29;
constexpr float kAfterTheHand = 0.5f;  // seconds after a puck is let go before an interstitial may open
}  // namespace

// A failed search is not cached, so a manager that appears later is still found.
AdsManager* AdsManager::Instance(const gs::World& world) {
    if (AdsManager* cached = cached_(world)) return cached;
    AdsManager* found = world.findObjectOfType<AdsManager>();
    if (found) cached_.set(*found);
    return found;
}

// Kept with the world, so the request does not depend on which manager object made it.
AdsManager::PendingReward& AdsManager::pendingReward(const gs::World& world) { return world.local<PendingReward>(); }

gs::AdService* AdsManager::service() const {
    gs::AdsSystem* ads = world().service<gs::AdsSystem>();
    return ads ? &ads->service() : nullptr;
}

void AdsManager::awake() {
    // The start-scene sequence: the question on the first run only.
    const bool answered = prefs().hasKey(PrefKey::isConsentYes);
    // Any stored answer counts, a refusal too: hasKey() is true for 0 as well as 1.
    if (gs::GameObject* popup = adsConcentPopup.get()) popup->setActive(!answered);
    if (gs::GameObject* hint = loadingHint.get()) hint->setActive(answered);
    if (answered) invoke("LoadNextScene", timeToLoadNextScene);
    if (moreGamesLink.empty()) moreGamesLink = menu_links::moreGames(app());
    if (PrivacyPolicyLink.empty()) PrivacyPolicyLink = menu_links::privacyPolicy(app());
    // Inactive until answered, so the service starts only with an answer.
    gameObject().setActive(answered);
    app().keepScreenAwake(true);
    gameObject().world().keepAcrossScenes(&gameObject());
    // Reward popups are held back at first; ResetDbShowBool is due after 3 seconds.
    dontShowDB = true;
    invoke("ResetDbShowBool", kPopupQuietSeconds);
}

void AdsManager::onEnable() {
    // Keeps the handlers and the banner request from being repeated at each enabling. The flag is
    // set only once a service is found, so a run without one tries again next time.
    if (serviceStarted_) return;
    gs::AdService* ads = service();
    if (!ads) {
        log().warning("AdsManager: there is no advertising service in this run");
        return;
    }
    serviceStarted_ = true;
    // Consent goes in before initialise(), so the service starts with the player's answer already
    // set.
    SetConsentYes();
    ads->setLogging(true);
    ads->initialise();
    // Events reach the manager through a safe reference: nothing happens once it is gone.
    const gs::Ref<AdsManager> self(this);
    const auto handler = [self](const char* name, void (AdsManager::*handle)(int, const std::string&)) {
        return [self, name, handle](int adEvent, const std::string& error) {
            if (AdsManager* manager = self.get()) gs::guarded(*manager, name, [&] { (manager->*handle)(adEvent, error); });
        };
    };
    ads->setHandler(gs::AdChannel::Banner, handler("HandleBannerEvent", &AdsManager::HandleBannerEvent));
    ads->setHandler(gs::AdChannel::Interstitial, handler("HandleInterstitialEvent", &AdsManager::HandleInterstitialEvent));
    ads->setHandler(gs::AdChannel::RewardedVideo, handler("HandleRewardVideoEvent", &AdsManager::HandleRewardVideoEvent));
    RequestBanner();
}

void AdsManager::SetConsentYes() {
    gs::AdService* ads = service();
    if (!ads) return;
    // A missing key reads as a refusal. With the answer 0, consent is false while the under-age
    // and do-not-sell flags are both true, the restrictive setting.
    const bool consent = prefs().getInt(PrefKey::isConsentYes, 0) == 1;
    ads->setUserConsent(consent);
    ads->setUnderAgeOfConsent(!consent);
    ads->setDoNotSell(!consent);
}

void AdsManager::answerConsent(int answer) {
    // Stored before the object is activated, because activation runs onEnable(), which reads the
    // answer back.
    prefs().setInt(PrefKey::isConsentYes, answer);
    gameObject().setActive(true);
    invoke("LoadNextScene", kSceneAfterAnswerSeconds);
}

void AdsManager::AcceptConsent() { answerConsent(1); }
void AdsManager::RejectConsent() { answerConsent(0); }

void AdsManager::LoadNextScene() { scenes().load(nextSceneName); }

void AdsManager::RequestBanner() {
    if (gs::AdService* ads = service()) {
        ads->setBannerAlignment(kBannerAlignment);
        ads->showBanner();
    }
}

void AdsManager::HideBanner() {
    if (gs::AdService* ads = service()) ads->hideBanner();
}

void AdsManager::showInterstitial() {
    // A request during a pause is dropped, while one made with a puck in hand is put off.
    if (clock().timeScale == 0.0f) {
        log().info("AdsManager: no interstitial while the game is paused");
        return;
    }
    if (input().holdsWorldObject()) {
        // Further requests during the wait join the first, so only one routine waits.
        if (!interstitialWaiting_) {
            interstitialWaiting_ = true;
            startRoutine(afterTheHand());
        }
        return;
    }
    gs::AdService* ads = service();
    if (ads && ads->interstitialReady())
        ads->showInterstitial();
    else
        log().info("AdsManager: the interstitial has not been cached yet");
}

// Not optimised by clang: clang 14 (emscripten's) crashes splitting this routine.
#ifdef __clang__
[[clang::optnone]]
#endif
gs::Routine AdsManager::afterTheHand() {
    log().info("AdsManager: the interstitial waits for the hand to let go");
    while (input().holdsWorldObject()) co_await waitRealtime(0.1f);
    co_await waitRealtime(kAfterTheHand);
    // Cleared before the retry: if a puck was picked up again within the half second,
    // showInterstitial() must be able to start a new wait.
    interstitialWaiting_ = false;
    showInterstitial();
}

void AdsManager::ShowAdds() { showInterstitial(); }
void AdsManager::LoadingGame() { showInterstitial(); }
void AdsManager::Exit() { showInterstitial(); }
void AdsManager::MoreGames() { showInterstitial(); }
void AdsManager::Pause() { showInterstitial(); }
void AdsManager::GameOver() { showInterstitial(); }
void AdsManager::GameComplete() { showInterstitial(); }

bool AdsManager::ShowRewardedAd(const std::string& rewardType, int reward) {
    // Noted before the video starts, since the finished event takes the type and amount from here.
    // A new request replaces the one before it.
    pendingReward(world()) = {rewardType, reward, true};
    if (!checkRewardedVideo()) return false;
    service()->showRewardedVideo();
    return true;
}

bool AdsManager::checkRewardedVideo() {
    gs::AdService* ads = service();
    if (ads && ads->rewardedVideoReady()) return true;
    log().info("AdsManager: the rewarded video has not been cached yet");
    return false;
}

// The two checks are independent: a name of 30 characters with a space in it logs both errors, one
// of 29 without spaces logs none.
void AdsManager::LogEvent(const std::string& Information) {
    if (Information.find(' ') != std::string::npos)
        log().error("There is space in information string remove it/n " + Information);
    if (Information.size() > kLongestEventName)
        log().error("Length of information string is heigh short it down to 29 characters./n " + Information);
}
