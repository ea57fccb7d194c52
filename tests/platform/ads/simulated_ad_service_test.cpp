/*
 * Drives the simulated advert service with a clock set by hand, without a game around it. Harness
 * records what each channel's handler hears, and its at() moves the clock and then delivers the
 * events. Commands change the service's state at once, but handlers run only during a delivery, so
 * a test can look at both sides separately. With these settings a load takes one second, and
 * showing a full-screen advert starts the next load of its kind. The last tests read AdSettings
 * from JSON and check the errors for bad fields.
 */
#include "platform/ads/simulated_ad_service.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/log.h"

namespace gs {
namespace {

using Showing = SimulatedAdService::Showing;

// Whole seconds keep the expected times easy to work out: an interstitial shown at 1.0 gets its
// close button at 4.0, and a video shown at 5.0 gets it at 7.0. The fill rate keeps its default.
AdSettings quickSettings() {
    AdSettings s;
    s.loadDelay = 1.0;
    s.videoLength = 10.0;
    s.interstitialCloseDelay = 3.0;
    s.rewardedCloseDelay = 2.0;
    return s;
}

// A service with a recorder on each channel; `at` moves its clock and delivers.
struct Harness {
    explicit Harness(AdFill fill = AdFill::Ready, uint32_t seed = 1) : ads(quickSettings(), fill, seed, log) {
        // The handlers capture this, so a Harness must stay where it was built; copying or moving
        // it would leave them writing to the old object. The time is recorded as 0.0 because no
        // test compares it.
        for (AdChannel c : {AdChannel::Banner, AdChannel::Interstitial, AdChannel::RewardedVideo})
            ads.setHandler(c, [this, c](int event, const std::string& error) { heard.push_back({0.0, c, event, error}); });
    }
    // The clock moves first, so whatever falls due at this time is heard in the same call.
    void at(double now) {
        ads.advance(now);
        ads.deliverEvents();
    }
    std::vector<int> heardOn(AdChannel channel) const {
        std::vector<int> values;
        for (const AdEventRecord& r : heard)
            if (r.channel == channel) values.push_back(r.event);
        return values;
    }
    // Declared before ads because members are built in this order and the service receives the log
    // in its constructor.
    Log log;
    SimulatedAdService ads;
    std::vector<AdEventRecord> heard;
};

TEST(SimulatedAdService, DoesNothingBeforeItIsInitialised) {
    Harness h;
    h.ads.showBanner();
    h.ads.showInterstitial();
    h.ads.showRewardedVideo();
    // Long past any delay. The early requests are neither kept for later nor answered with a
    // failure.
    h.at(100.0);
    EXPECT_FALSE(h.ads.interstitialReady());
    EXPECT_FALSE(h.ads.rewardedVideoReady());
    EXPECT_FALSE(h.ads.bannerShown());
    EXPECT_EQ(h.ads.showing(), Showing::None);
    EXPECT_TRUE(h.heard.empty());
}

TEST(SimulatedAdService, AdvertsAreReadyAfterTheLoadDelayAndAgainAfterEachShow) {
    Harness h;
    // The clock already stands at 5 when the service is initialised, so the load must count from
    // that moment: not ready at 5.9, ready at 6.0.
    h.at(5.0);
    h.ads.initialise();
    h.at(5.9);
    EXPECT_FALSE(h.ads.interstitialReady());
    EXPECT_FALSE(h.ads.rewardedVideoReady());
    h.at(6.0);
    EXPECT_TRUE(h.ads.interstitialReady());
    EXPECT_TRUE(h.ads.rewardedVideoReady());
    EXPECT_EQ(h.heardOn(AdChannel::Interstitial), std::vector<int>{ad_event::loaded});

    h.ads.showInterstitial();
    EXPECT_FALSE(h.ads.rewardedVideoReady()) << "nothing else shows while a full-screen advert is up";
    h.at(6.5);
    h.ads.closeShowing();  // a scripted skip closes even before the close button
    h.at(6.9);
    EXPECT_FALSE(h.ads.interstitialReady()) << "the next interstitial is still loading";
    // The second load counts from the showing at 6.0 and not from the close at 6.5, so it is done
    // at 7.0.
    h.at(7.0);
    EXPECT_TRUE(h.ads.interstitialReady());
    EXPECT_EQ(h.heardOn(AdChannel::Interstitial),
              (std::vector<int>{ad_event::loaded, ad_event::shown, ad_event::closed, ad_event::loaded}));
    // Index 1 counts interstitials; index 0 counts banners.
    EXPECT_EQ(h.ads.shownCounts()[1], 1);
}

TEST(SimulatedAdService, EventsWaitForTheDeliveryAndKeepTheirOrder) {
    Harness h;
    h.ads.initialise();
    h.at(1.0);
    h.heard.clear();
    // A handler that asks for another advert: its answer comes with the next delivery.
    h.ads.setHandler(AdChannel::RewardedVideo, [&](int event, const std::string& error) {
        // Setting a handler replaces the recorder on this channel, so this one has to do the
        // recording itself.
        h.heard.push_back({0.0, AdChannel::RewardedVideo, event, error});
        if (event == ad_event::shown) h.ads.showInterstitial();
    });
    h.ads.showRewardedVideo();
    EXPECT_TRUE(h.heard.empty()) << "no handler runs inside a call from the game";
    // The handler's request is refused during this delivery, but the refusal waits for the next
    // one. A handler that answers every event with a new request therefore cannot keep a single
    // delivery going without end.
    h.ads.deliverEvents();
    EXPECT_EQ(h.heardOn(AdChannel::RewardedVideo), std::vector<int>{ad_event::shown});
    EXPECT_TRUE(h.heardOn(AdChannel::Interstitial).empty());
    h.ads.deliverEvents();
    ASSERT_EQ(h.heardOn(AdChannel::Interstitial), std::vector<int>{ad_event::showFailed});
    EXPECT_EQ(h.heard.back().error, "another advert is showing");
    // The service's own record is not touched by clearing heard, so it still holds the first three
    // loads: 3 + 1 + 1 = 5.
    EXPECT_EQ(h.ads.events().size(), 5u) << "three loads, shown and the refused show, all in the record";
}

// One way for a rewarded video to end. The action is a pointer to a member function, so closing
// and finishing can share one test body.
struct VideoCase {
    const char* name;
    double watchFor;                   // seconds of the video before the action
    void (SimulatedAdService::*action)();
    std::vector<int> events;           // on the rewarded channel after "shown"
};

class RewardedVideo : public testing::TestWithParam<VideoCase> {};

// The video lasts 10 s. Closing it after 4 s gives closed, closing it at exactly 10 s already
// gives finished, and finishShowing gives finished even after half a second. Each case must report
// a single ending.
TEST_P(RewardedVideo, ReportsWhatHappenedToIt) {
    const VideoCase& c = GetParam();
    Harness h;
    h.ads.initialise();
    h.at(1.0);
    h.ads.showRewardedVideo();
    h.at(1.0 + c.watchFor);
    (h.ads.*c.action)();
    // The action only queues its event; this call delivers it, together with any load that has
    // become due.
    h.at(30.0);
    std::vector<int> heard = h.heardOn(AdChannel::RewardedVideo);
    std::erase(heard, ad_event::loaded);  // the next video loads while this one plays
    std::vector<int> expected{ad_event::shown};
    expected.insert(expected.end(), c.events.begin(), c.events.end());
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(h.ads.showing(), Showing::None);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedVideo,
    testing::Values(VideoCase{"ClosedEarly", 4.0, &SimulatedAdService::closeShowing, {ad_event::closed}},
                    VideoCase{"ClosedAfterItsEnd", 10.0, &SimulatedAdService::closeShowing, {ad_event::finished}},
                    VideoCase{"FinishedByScript", 0.5, &SimulatedAdService::finishShowing, {ad_event::finished}},
                    VideoCase{"FinishedAfterItsEnd", 12.0, &SimulatedAdService::finishShowing, {ad_event::finished}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatedAdService, AFailedVideoSaysWhyAndLoadsAnother) {
    Harness h;
    h.ads.initialise();
    h.at(1.0);
    h.ads.showRewardedVideo();
    h.ads.failShowing("the advert could not be played");
    // Half a second later the failure has been delivered but the next load, due at 2.0, has not,
    // so the failure is still the last event heard.
    h.at(1.5);
    EXPECT_EQ(h.ads.showing(), Showing::None);
    ASSERT_EQ(h.heard.back().event, ad_event::showFailed);
    EXPECT_EQ(h.heard.back().error, "the advert could not be played");
    h.at(2.0);
    EXPECT_TRUE(h.ads.rewardedVideoReady());
}

// The interstitial opens at 1.0 and gets its button 3 s later, at 4.0. The video opens at 5.0 and
// gets its button 2 s later, at 7.0; at 6.9 it has played 1.9 of its 10 s, which leaves 8.1.
TEST(SimulatedAdService, CloseButtonsComeAfterTheirDelays) {
    Harness h;
    h.ads.initialise();
    h.at(1.0);
    h.ads.showInterstitial();
    h.at(3.9);
    EXPECT_FALSE(h.ads.closeButtonShown());
    h.at(4.0);
    EXPECT_TRUE(h.ads.closeButtonShown());
    h.ads.closeShowing();
    h.at(5.0);
    h.ads.showRewardedVideo();
    h.at(6.9);
    EXPECT_FALSE(h.ads.closeButtonShown());
    EXPECT_NEAR(h.ads.videoRemaining(), 8.1, 1e-9);
    h.at(7.0);
    EXPECT_TRUE(h.ads.closeButtonShown());
}

TEST(SimulatedAdService, NoFillNeverGivesAnAdvert) {
    Harness h(AdFill::None);
    h.ads.initialise();
    h.ads.showBanner();
    h.at(60.0);
    // Steps through another minute in half seconds, so that a service which tried again would have
    // many chances to fill.
    for (double t = 60.0; t < 120.0; t += 0.5) h.at(t);
    EXPECT_FALSE(h.ads.interstitialReady());
    EXPECT_FALSE(h.ads.rewardedVideoReady());
    EXPECT_FALSE(h.ads.bannerShown());
    h.ads.showRewardedVideo();
    h.ads.deliverEvents();
    // The one event is the refused video. Loads that find nothing and a banner that never comes
    // are not reported to the handlers.
    ASSERT_EQ(h.heard.size(), 1u);
    EXPECT_EQ(h.heard[0].event, ad_event::showFailed);
    EXPECT_EQ(h.heard[0].error, "no advert is loaded");
}

// How many of a run of loads fill: each load after the previous one is shown.
std::vector<bool> flakyLoads(uint32_t seed) {
    Harness h(AdFill::Flaky, seed);
    h.ads.initialise();
    std::vector<bool> filled;
    double t = 0.0;
    for (int i = 0; i < 40; ++i) {
        // One round is as long as the load delay, so an advert shown in one round has its
        // successor decided by the next.
        t += 1.0;
        h.at(t);
        filled.push_back(h.ads.interstitialReady());
        if (h.ads.interstitialReady()) {
            h.ads.showInterstitial();
            // Closed at the same clock time as it was shown. If it stayed up, the next round would
            // find nothing ready, whether or not the load had filled.
            h.ads.closeShowing();
        }
    }
    return filled;
}

// The same seed must repeat all 40 rounds exactly, while another seed must differ somewhere. The
// bounds allow 9 to 31 filled rounds, wide enough for an uneven run but not for a service that
// nearly always or hardly ever fills.
TEST(SimulatedAdService, FlakyFillComesByTurnsAndRepeatsWithItsSeed) {
    const std::vector<bool> a = flakyLoads(7);
    EXPECT_EQ(a, flakyLoads(7));
    EXPECT_NE(a, flakyLoads(8));
    const auto filled = std::count(a.begin(), a.end(), true);
    EXPECT_GT(filled, 8);
    EXPECT_LT(filled, 32);
}

TEST(SimulatedAdService, BannerShowsAfterItLoadsAndEachTimeItIsShownAgain) {
    Harness h;
    h.ads.initialise();
    h.ads.setBannerAlignment(ad_align::bottom | ad_align::centre);
    h.ads.showBanner();
    EXPECT_FALSE(h.ads.bannerShown()) << "still loading";
    h.at(1.0);
    EXPECT_TRUE(h.ads.bannerShown());
    h.ads.hideBanner();
    EXPECT_FALSE(h.ads.bannerShown());
    // Only the first of these two calls counts, since the banner is then already up. Together with
    // the showing after the load that makes two shown events and a count of 2.
    h.ads.showBanner();
    h.ads.showBanner();
    h.at(1.5);
    EXPECT_TRUE(h.ads.bannerShown());
    EXPECT_EQ(h.heardOn(AdChannel::Banner), (std::vector<int>{ad_event::loaded, ad_event::shown, ad_event::shown}));
    EXPECT_EQ(h.ads.shownCounts()[0], 2);
    EXPECT_EQ(h.ads.bannerAlignment(), 34);
}

// The banner stays up under the interstitial, yet it hears only the click made before the
// interstitial opened. The click at the start comes before initialise and must leave no event on
// either channel.
TEST(SimulatedAdService, ClicksGoToTheFullScreenAdvertElseToTheBanner) {
    Harness h;
    h.ads.click();  // nothing shows: nothing to click
    h.ads.initialise();
    h.ads.showBanner();
    h.at(1.0);
    h.ads.click();
    h.ads.showInterstitial();
    h.ads.click();
    h.at(1.1);
    EXPECT_EQ(h.heardOn(AdChannel::Banner), (std::vector<int>{ad_event::loaded, ad_event::shown, ad_event::clicked}));
    EXPECT_EQ(h.heardOn(AdChannel::Interstitial), (std::vector<int>{ad_event::loaded, ad_event::shown, ad_event::clicked}));
}

struct SettingsCase {
    const char* name;
    const char* json;
    const char* errorPart;  // empty: loads
};

class AdSettingsFile : public testing::TestWithParam<SettingsCase> {};

TEST_P(AdSettingsFile, ReadsOrNamesTheField) {
    const SettingsCase& c = GetParam();
    const Json section = Json::parse(c.json);
    if (std::string(c.errorPart).empty()) {
        const AdSettings s = AdSettings::fromJson(section, "settings.json");
        // The expected length is the one written in the section, or the default where it is
        // absent. The object check comes first because value() works on objects only, and the
        // Missing case passes a JSON null.
        const double written = section.is_object() ? section.value("videoLength", AdSettings{}.videoLength) : AdSettings{}.videoLength;
        EXPECT_DOUBLE_EQ(s.videoLength, written);
        return;
    }
    try {
        AdSettings::fromJson(section, "settings.json");
        // Reached only when nothing was thrown. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "expected an error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find(c.errorPart), std::string::npos) << e.what();
        // The message has to name the source passed as the second argument besides the field, so
        // that the reader knows which file to correct.
        EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
    }
}

// The Full case sits on the allowed limits, with delays of 0 and a fill rate of 1, and the failing
// cases step over them with -1 and 1.5. A misspelled key is an error and does not silently leave
// the default in place.
INSTANTIATE_TEST_SUITE_P(Cases, AdSettingsFile,
                         testing::Values(SettingsCase{"Empty", "{}", ""}, SettingsCase{"Missing", "null", ""},
                                         SettingsCase{"Full", R"({"about": "x", "loadDelay": 0, "fillRate": 1, "videoLength": 30,
                                                      "interstitialCloseDelay": 5, "rewardedCloseDelay": 0})",
                                                      ""},
                                         SettingsCase{"FillRateAboveOne", R"({"fillRate": 1.5})", "fillRate"},
                                         SettingsCase{"NegativeDelay", R"({"loadDelay": -1})", "loadDelay"},
                                         SettingsCase{"TextForNumber", R"({"videoLength": "15"})", "videoLength"},
                                         SettingsCase{"UnknownField", R"({"videoLenght": 15})", "videoLenght"},
                                         SettingsCase{"NotAnObject", "[1]", "expected an object"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gs
