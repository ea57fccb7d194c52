#pragma once
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// The advertising manager as the match sees it: found in the world when one
// exists. The advertising service fills in the operations.
class AdsManager : public gs::Behaviour {
public:
    // The live advertising manager, or nullptr when there is none.
    static AdsManager* Instance();

    void RequestBanner() {}
    void HideBanner() {}
    void ShowAdds() {}
    void LoadingGame() {}  // the loading screen's interstitial
    // Whether a rewarded video starts; its reward is credited when it has been watched.
    bool ShowRewardedAd(const std::string& rewardType, int reward) { return false; }

    template <class T> static void describe(T& t) {
        t.operation("RequestBanner", &AdsManager::RequestBanner);
        t.operation("HideBanner", &AdsManager::HideBanner);
        t.operation("ShowAdds", &AdsManager::ShowAdds);
        t.operation("LoadingGame", &AdsManager::LoadingGame);
    }

private:
    static inline gs::Ref<AdsManager> cached_;
};
