#pragma once
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world_instance.h"

namespace gs {
class AdService;
class World;
}

// The game's one contact with the advertising service. It sits on an object
// of the start scene and lives for the rest of the run: on the first run it
// waits for the player's answer to the consent question, then starts the
// service with that answer and moves on to `nextSceneName`. Matches, menus and
// the loading screen reach it through Instance() for banners, interstitials
// and rewarded videos; every caller skips its call while there is none.
class AdsManager : public gs::Behaviour {
public:
    std::string moreGamesLink;      // empty: the "links" of settings.json
    std::string PrivacyPolicyLink;  // likewise
    gs::Ref<gs::GameObject> adsConcentPopup;
    gs::Ref<gs::GameObject> loadingHint;  // optional: shown on the runs that do not ask the question
    std::string nextSceneName = "LoadNextScene";
    float timeToLoadNextScene = 3.0f;
    // While true (the first 3 s after the start scene), rewarded videos credit without a popup.
    bool dontShowDB = true;

    // The kind and amount of the latest rewarded video asked for, shared by
    // all managers of a game (the one that handles the video's end may be a
    // later one than the one that asked), and whether it still waits for its
    // video: a finished event uses it up.
    struct PendingReward {
        std::string _rewardType;
        int _reward = 0;
        bool waiting = false;
    };
    static PendingReward& pendingReward(const gs::World& world);

    // The cached manager while it lives, else the active one of the world's
    // scenes (nullptr without). A manager of another world does not count.
    static AdsManager* Instance(const gs::World& world);

    void awake() override;
    void onEnable() override;

    void RequestBanner();
    void HideBanner();
    // Interstitial placements, alike in what they do.
    void ShowAdds();
    void LoadingGame();
    void Exit();
    void MoreGames();
    void Pause();
    void GameOver();
    void GameComplete();
    // Keeps the reward pending and starts a video when one is ready; false when none is.
    bool ShowRewardedAd(const std::string& rewardType, int reward);
    bool checkRewardedVideo();
    // Checks an analytics event name (no spaces, under 30 characters); sends nothing.
    void LogEvent(const std::string& Information);

    void SetConsentYes();
    void AcceptConsent();
    void RejectConsent();
    void LoadNextScene();
    void ResetDbShowBool() { dontShowDB = false; }

    void HandleBannerEvent(int adEvent, const std::string& error);
    void HandleInterstitialEvent(int adEvent, const std::string& error);
    void HandleRewardVideoEvent(int adEvent, const std::string& error);

    template <class T> static void describe(T& t) {
        t.field("moreGamesLink", &AdsManager::moreGamesLink);
        t.field("PrivacyPolicyLink", &AdsManager::PrivacyPolicyLink);
        t.field("adsConcentPopup", &AdsManager::adsConcentPopup);
        t.field("loadingHint", &AdsManager::loadingHint);
        t.field("nextSceneName", &AdsManager::nextSceneName);
        t.field("timeToLoadNextScene", &AdsManager::timeToLoadNextScene);
        t.state("dontShowDB", &AdsManager::dontShowDB);
        t.state("serviceStarted", &AdsManager::serviceStarted_);
        t.operation("RequestBanner", &AdsManager::RequestBanner);
        t.operation("HideBanner", &AdsManager::HideBanner);
        t.operation("ShowAdds", &AdsManager::ShowAdds);
        t.operation("LoadingGame", &AdsManager::LoadingGame);
        t.operation("Exit", &AdsManager::Exit);
        t.operation("MoreGames", &AdsManager::MoreGames);
        t.operation("Pause", &AdsManager::Pause);
        t.operation("GameOver", &AdsManager::GameOver);
        t.operation("GameComplete", &AdsManager::GameComplete);
        t.operation("ShowRewardedAd", &AdsManager::ShowRewardedAd);
        t.operation("checkRewardedVideo", &AdsManager::checkRewardedVideo);
        t.operation("LogEvent", &AdsManager::LogEvent);
        t.operation("SetConsentYes", &AdsManager::SetConsentYes);
        t.operation("AcceptConsent", &AdsManager::AcceptConsent);
        t.operation("RejectConsent", &AdsManager::RejectConsent);
        t.operation("LoadNextScene", &AdsManager::LoadNextScene);
        t.operation("ResetDbShowBool", &AdsManager::ResetDbShowBool);
    }

private:
    gs::AdService* service() const;
    void answerConsent(int answer);
    void showInterstitial();
    // An interstitial asked for while a hand holds a puck opens once it has let go.
    gs::Routine afterTheHand();
    // Credits the reward of a video watched to its end (once per request).
    void creditReward();

    bool serviceStarted_ = false;
    bool interstitialWaiting_ = false;
    static constexpr gs::WorldInstance<AdsManager> cached_{};
};
