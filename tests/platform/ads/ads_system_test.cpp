/*
 * Runs the simulated advert service over a small game scene and checks what reaches the game while
 * adverts show. The scene is one red picture with a probe that counts presses and back keys, so a
 * leaked input shows up as a count and a leaked pixel as red. The tests initialise the service,
 * wait out its load delay, show an advert, inject input, and then compare the probe with the
 * service's event record. The wait matters because an advert has to load before it can show.
 */
#include "platform/ads/ads_system.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/ads/ad_layout.h"
#include "platform/core/log.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"
#include "support/frame_pixels.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"

namespace gs::test {

// What the game underneath hears: UI presses on its rectangle and the back key.
class GameProbe : public Behaviour {
public:
    // Presses are counted as the UI delivers them and back keys by polling in each update, so the
    // two counters cover both ways input can reach the game.
    int presses = 0;
    int backKeys = 0;
    void onPointerDown(const PointerEvent&) override { ++presses; }
    void update() override { backKeys += input().getKeyDown(Key::Escape) ? 1 : 0; }
    template <class T> static void describe(T&) {}
};

}  // namespace gs::test

using gs::test::GameProbe;
// Registers the probe so that the scene text below can name it as a component type.
GS_COMPONENT(GameProbe);

namespace {

using namespace gs;
using namespace gs::test;
using Showing = SimulatedAdService::Showing;

// A red picture over the whole screen that counts the presses it gets.
const std::string kScene = canvasScene(
    uiObject("Game", R"("anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0])", R"({"type":"Image","color":[1,0,0,1]},{"type":"GameProbe"})"));

// A game with the probe scene loaded and one frame run. The service is not initialised yet, so a
// test can set consent, logging or alignment before it calls start().
struct AdsGame {
    explicit AdsGame(EngineOptions options = TestGame::defaults()) : game(std::move(options)) {
        game.loadJson(kScene);
        game.frames(1);
    }
    AdsSystem& ads() { return *game.engine().system<AdsSystem>(); }
    const SimulatedAdService& sim() { return ads().simulation(); }
    GameProbe& probe() { return game.component<GameProbe>("Canvas/Game"); }
    void start() {
        ads().service().initialise();
        game.seconds(2.1);  // the load delay of assets/settings.json
    }
    // Down and up are both injected before the one frame, so a whole tap takes a single frame.
    void tap(glm::vec2 at) {
        game.input().injectPointer(0, PointerPhase::Down, at);
        game.input().injectPointer(0, PointerPhase::Up, at);
        game.frames(1);
    }
    void key(Key k) {
        game.input().injectKey(k, true);
        game.input().injectKey(k, false);
        game.frames(2);
    }
    glm::vec2 closeButton() const {
        // Computed from the same layout class as the adverts, for a screen of 720 by 1280, so the
        // tap follows the button if the layout changes.
        const PixelRect r = AdLayout(720, 1280).closeButton;
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    TestGame game;
};

TEST(AdsSystem, AFullScreenAdvertTakesEveryPressAndKeyUntilItCloses) {
    AdsGame g;
    g.start();
    g.ads().service().showInterstitial();
    g.game.frames(1);
    g.tap({360, 640});
    g.tap(g.closeButton());  // its close button is not there yet: a click on the advert
    g.key(Key::Escape);
    EXPECT_EQ(g.sim().showing(), Showing::Interstitial);
    EXPECT_EQ(g.probe().presses, 0);
    EXPECT_EQ(g.probe().backKeys, 0);

    // By now the close button shows, and the same key that was ignored above closes the advert.
    // The key that closes it must not reach the game as well.
    g.game.seconds(3.0);
    g.key(Key::Escape);
    EXPECT_EQ(g.sim().showing(), Showing::None) << "the back key closes it once its close button shows";
    EXPECT_EQ(g.probe().backKeys, 0);
    g.tap({360, 640});
    g.key(Key::Escape);
    EXPECT_EQ(g.probe().presses, 1);
    EXPECT_EQ(g.probe().backKeys, 1);
    std::vector<int> interstitial;
    // Load events are left out because they come from the service's own loading, not from the
    // input under test. The two early taps account for the two clicks; the ignored Escape leaves
    // no record.
    for (const AdEventRecord& e : g.sim().events())
        if (e.channel == AdChannel::Interstitial && e.event != ad_event::loaded) interstitial.push_back(e.event);
    EXPECT_EQ(interstitial, (std::vector<int>{ad_event::shown, ad_event::clicked, ad_event::clicked, ad_event::closed}));
}

TEST(AdsSystem, TheCloseButtonClosesARewardedVideoBeforeItsEnd) {
    AdsGame g;
    g.start();
    g.ads().service().showRewardedVideo();
    // Late enough for the close button to show but before the video ends, so the advert closes
    // through the tap and not by finishing.
    g.game.seconds(2.5);
    g.tap(g.closeButton());
    EXPECT_EQ(g.sim().showing(), Showing::None);
    EXPECT_EQ(g.sim().events().back().event, ad_event::closed);
    EXPECT_EQ(g.probe().presses, 0);
}

TEST(AdsSystem, TheBannerTakesOnlyThePressesOnIt) {
    AdsGame g;
    g.ads().service().initialise();
    g.ads().service().setBannerAlignment(34);
    // Asked for before the load delay has passed, so the banner has to appear by itself once its
    // advert is loaded.
    g.ads().service().showBanner();
    g.game.seconds(2.1);
    ASSERT_TRUE(g.sim().bannerShown());
    // On a screen 1280 high, y = 1230 lies on the bottom banner and 1170 just above it, so only
    // the second tap belongs to the game.
    g.tap({360, 1230});
    EXPECT_EQ(g.probe().presses, 0);
    EXPECT_EQ(g.sim().events().back().event, ad_event::clicked);
    g.tap({360, 1170});
    EXPECT_EQ(g.probe().presses, 1);
}

TEST(AdsSystem, ScriptedLinesActOnTheAdvertAndInspectShowsTheRecord) {
    const TempFolder scratch;
    const auto script = scratch / "ads.jsonl";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game reads it.
    std::ofstream(script) << R"({"t": 3.0, "ad": "click"})" "\n"
                          << R"({"t": 3.5, "click": "Canvas/Game"})" "\n"
                          << R"({"t": 4.0, "ad": "skip"})" "\n"
                          << R"({"t": 4.5, "ad": "finish"})" "\n"
                          << R"({"t": 5.0, "ad": "rewind"})" "\n";
    EngineOptions options = TestGame::defaults();
    options.inputScript = script;
    AdsGame g(options);
    g.ads().service().setUserConsent(true);
    g.ads().service().setLogging(true);
    g.start();
    g.ads().service().showRewardedVideo();
    // Start took about 2.1 s, so the run ends near 5.1 s, past the last scripted line. The click
    // at 3.0 and the skip at 4.0 meet the advert, the finish at 4.5 finds none, and "rewind" at
    // 5.0 is an unknown word.
    g.game.seconds(3.0);
    EXPECT_EQ(g.probe().presses, 0) << "a scripted UI click does not reach a hidden game";
    const OrderedJson doc = g.game.engine().inspect()["ads"];

    EXPECT_EQ(doc["fill"], "ready");
    EXPECT_EQ(doc["initialised"], true);
    EXPECT_EQ(doc["logging"], true);
    EXPECT_EQ(doc["consent"]["userConsent"], true);
    EXPECT_TRUE(doc["consent"]["doNotSell"].is_null()) << "never set";
    EXPECT_EQ(doc["banner"]["shown"], false);
    EXPECT_TRUE(doc["showing"].is_null());
    EXPECT_EQ(doc["shown"]["rewarded"], 1);
    std::vector<std::pair<std::string, int>> rewarded;
    for (const auto& e : doc["events"])
        if (e["channel"] == "rewarded") rewarded.emplace_back(e["error"], e["event"]);
    // Each pair is the error text and the event. The last entry is the next advert, loaded after
    // the skip closed this one.
    EXPECT_EQ(rewarded, (std::vector<std::pair<std::string, int>>{
                            {"", ad_event::loaded}, {"", ad_event::shown}, {"", ad_event::clicked}, {"", ad_event::closed},
                            {"", ad_event::loaded}}))
        << "the finish after the skip finds no advert";
    EXPECT_TRUE(g.game.log().contains(Log::Level::Warning, "no full-screen advert shows"));
    EXPECT_TRUE(g.game.log().contains(Log::Level::Error, "needs \"ad\": finish, skip, fail or click"));
    EXPECT_TRUE(g.game.log().contains(Log::Level::Info, "ADS: rewarded shown"));
}

TEST(AdsSystem, BannerAndFullScreenAdvertsAreDrawnOverTheGame) {
    AdsGame g;
    const glm::vec4 red(1, 0, 0, 1);
    g.ads().service().initialise();
    g.ads().service().showBanner();
    g.game.seconds(2.1);
    Frame frame = renderFrame(g.game);
    EXPECT_TRUE(near(frame.at(360, 640), red));
    EXPECT_TRUE(near(frame.at(300, 1275), glm::vec4(1, 1, 1, 1))) << "the banner's white across the bottom";
    EXPECT_TRUE(near(frame.at(300, 1170), red));

    g.ads().service().showRewardedVideo();
    g.game.frames(1);
    frame = renderFrame(g.game);
    // Samples every 16th pixel in both directions, which is enough to catch an uncovered area
    // without reading the whole frame.
    int redPixels = 0;
    for (int y = 0; y < frame.height; y += 16)
        for (int x = 0; x < frame.width; x += 16) redPixels += near(frame.at(x, y), red) ? 1 : 0;
    EXPECT_EQ(redPixels, 0) << "nothing of the game shows through";
}

TEST(AdsSystem, TheGameSettingsCarryAValidAdsSection) {
    TestGame game;
    EXPECT_FALSE(game.log().contains(Log::Level::Error, "ADS:"));
    // The helper start() waits 2.1 s on the strength of this 2 s delay, so a longer delay in the
    // settings would need a longer wait there.
    EXPECT_DOUBLE_EQ(game.engine().system<AdsSystem>()->simulation().settings().loadDelay, 2.0);
}

}  // namespace
