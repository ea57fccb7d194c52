#pragma once
// A headless run from the real start scene with the simulated advertising
// service: its readings, the manager, and clicks on UI objects.
#include <string>
#include <utility>
#include <vector>

#include "flow/ads/ads_manager.h"
#include "platform/ads/ads_system.h"
#include "platform/core/log.h"
#include "support/test_game.h"

namespace gs::test {

inline EngineOptions withFill(AdFill fill) {
    EngineOptions options = TestGame::defaults();
    options.adFill = fill;
    return options;
}

class AdRun {
public:
    using Prefs = std::vector<std::pair<std::string, int>>;
    // The preferences are written before the start scene loads; one frame runs after it.
    explicit AdRun(const Prefs& prefs = {}, EngineOptions options = TestGame::defaults()) : game(std::move(options)) {
        for (const auto& [key, value] : prefs) game.prefs().setInt(key, value);
        game.load("start");
        game.frames(1);
    }

    const SimulatedAdService& ads() { return game.engine().system<AdsSystem>()->simulation(); }
    AdsSystem& adsSystem() { return *game.engine().system<AdsSystem>(); }
    // The start scene's manager, found even while its object is inactive.
    AdsManager& manager() { return game.component<AdsManager>("AdsManager"); }
    AdsManager::PendingReward& pending() { return AdsManager::pendingReward(game.world()); }
    std::string scene() { return game.engine().scenes().currentName(); }
    bool shown(const std::string& path) { return game.get(path).activeInHierarchy(); }

    void click(const std::string& path) { game.click(path); }
    // A scripted "ad" line (finish, skip, fail, click), then one frame to deliver its events.
    void ad(const std::string& action) {
        adsSystem().scriptEvent(Json{{"ad", action}});
        game.frames(1);
    }
    // Events of one channel in order ("banner", "interstitial", "rewarded"), without the loads.
    std::vector<int> events(AdChannel channel) {
        std::vector<int> values;
        for (const AdEventRecord& e : ads().events())
            if (e.channel == channel && e.event != ad_event::loaded) values.push_back(e.event);
        return values;
    }

    TestGame game;
};

inline const char* const kConsentYes = "Canvas/ConsentPopup/Card/Yes";
inline const char* const kConsentNo = "Canvas/ConsentPopup/Card/No";

}  // namespace gs::test
