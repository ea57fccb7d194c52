// The start scene with the simulated advertising service: the consent
// question, the service start with the answer's flags, and moving on.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "common/pref_keys.h"

namespace {

using namespace gs;
using namespace gs::test;

// The answer's three flags as one value, in the order in which expectFlags compares them with the
// service.
struct Flags {
    bool userConsent, underAgeOfConsent, doNotSell;
};
// userConsent() is an optional, as the first test's has_value() shows, and an empty optional
// equals neither true nor false. So this check also fails when the service was never given the
// consent flag.
void expectFlags(const SimulatedAdService& ads, Flags f) {
    EXPECT_EQ(ads.userConsent(), f.userConsent);
    EXPECT_EQ(ads.underAgeOfConsent(), f.underAgeOfConsent);
    EXPECT_EQ(ads.doNotSell(), f.doNotSell);
}
// One answer decides all three flags. Accepting sets only the consent, and refusing gives the
// exact opposite in every field, so a flag passed on unchanged shows up in one of the two cases.
constexpr Flags kAccepted{true, false, false};
constexpr Flags kRefused{false, true, true};

// No stored answer is handed to AdRun, which makes this a first run. Ten seconds is well past the
// three after which a later run moves on, so still being in "start" shows that the question holds
// the scene back.
TEST(StartScene, TheFirstRunWaitsForTheAnswerWithoutAdverts) {
    AdRun run;
    run.game.seconds(10.0);
    EXPECT_TRUE(run.shown("Canvas/ConsentPopup"));
    EXPECT_FALSE(run.shown("Canvas/Hint")) << "nothing is loading while the question waits";
    EXPECT_FALSE(run.game.get("AdsManager").activeSelf());
    EXPECT_FALSE(run.ads().initialised());
    EXPECT_FALSE(run.ads().userConsent().has_value());
    EXPECT_FALSE(run.ads().bannerShown());
    EXPECT_EQ(run.scene(), "start");
    EXPECT_EQ(AdsManager::Instance(run.game.world()), nullptr) << "an inactive manager is not found";
    // Instance finds nothing while the object is inactive, so the manager's fields are read
    // through run.manager() here.
    EXPECT_FALSE(run.manager().dontShowDB) << "the quiet spell ends after 3 s even while the object waits";
}

// One button and what pressing it must lead to; stored is the number expected in the preferences
// afterwards.
struct AnswerCase {
    const char* name;
    const char* button;
    int stored;
    Flags flags;
};

class ConsentAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(ConsentAnswer, StartsTheServiceWithItsFlagsShowsTheBannerAndMovesOnASecondLater) {
    const AnswerCase& c = GetParam();
    AdRun run;
    run.game.seconds(1.0);
    run.click(c.button);
    // A refusal is stored as 0, so the fallback is -1: a key that was never written then fails
    // both cases instead of passing for a refusal.
    EXPECT_EQ(run.game.prefs().getInt(PrefKey::isConsentYes, -1), c.stored);
    EXPECT_TRUE(run.ads().initialised());
    EXPECT_TRUE(run.ads().logging());
    expectFlags(run.ads(), c.flags);
    EXPECT_EQ(run.ads().bannerAlignment(), 34);
    EXPECT_EQ(AdsManager::Instance(run.game.world()), &run.manager());
    // 0.9 s and then 0.2 s put the checks on either side of the one-second delay: still the start
    // scene at 0.9 s, the menu at 1.1 s.
    run.game.seconds(0.9);
    EXPECT_EQ(run.scene(), "start");
    EXPECT_TRUE(run.shown("Canvas/ConsentPopup")) << "the popup goes with the start scene";
    run.game.seconds(0.2);
    EXPECT_EQ(run.scene(), "menu");
    // Loading adverts takes simulated time, so the banner and both videos are checked only after
    // two more seconds.
    run.game.seconds(2.0);
    EXPECT_TRUE(run.ads().bannerShown()) << "the banner shows once loaded";
    EXPECT_TRUE(run.ads().interstitialReady());
    EXPECT_TRUE(run.ads().rewardedVideoReady()) << "adverts run whatever the answer";
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswer,
                         testing::Values(AnswerCase{"Accept", kConsentYes, 1, kAccepted},
                                         AnswerCase{"Reject", kConsentNo, 0, kRefused}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here stored is the input, an answer left by an earlier run, whereas in AnswerCase it is the
// result of a click.
struct LaterRunCase {
    const char* name;
    int stored;
    Flags flags;
};

class LaterRun : public testing::TestWithParam<LaterRunCase> {};

// With an answer already stored, the service starts without a click and the scene waits for
// timeToLoadNextScene instead of the one second that follows an answer.
TEST_P(LaterRun, AsksNothingAndMovesOnAfterTimeToLoadNextScene) {
    const LaterRunCase& c = GetParam();
    // The preference goes in through the constructor because the scene acts on it as it starts;
    // the checks right below run before any time has passed.
    AdRun run({{PrefKey::isConsentYes, c.stored}});
    EXPECT_FALSE(run.shown("Canvas/ConsentPopup"));
    EXPECT_TRUE(run.shown("Canvas/Hint"));
    EXPECT_TRUE(run.ads().initialised());
    expectFlags(run.ads(), c.flags);
    EXPECT_EQ(run.manager().timeToLoadNextScene, 3.0f);
    // 2.9 s and 3.1 s lie on either side of the 3 s wait. The scene change and the end of
    // dontShowDB both have to fall between them.
    run.game.seconds(2.9);
    EXPECT_EQ(run.scene(), "start");
    EXPECT_TRUE(run.manager().dontShowDB);
    run.game.seconds(0.2);
    EXPECT_EQ(run.scene(), "menu");
    EXPECT_FALSE(run.manager().dontShowDB);
    EXPECT_TRUE(run.game.get("AdsManager").activeInHierarchy()) << "the manager lives on in the menu";
    EXPECT_TRUE(run.ads().bannerShown());
}

// Only 1 counts as consent. The 7 is there to show that the stored number is not simply tested for
// being non-zero: it gives the same flags as 0.
INSTANTIATE_TEST_SUITE_P(Stored, LaterRun,
                         testing::Values(LaterRunCase{"Accepted", 1, kAccepted}, LaterRunCase{"Refused", 0, kRefused},
                                         LaterRunCase{"AnyOtherNumber", 7, kRefused}),
                         [](const auto& info) { return std::string(info.param.name); });

// The manager outlives its scene, so loading "start" again adds a second one beside it. Instance
// goes on returning the first, yet the new one must still run its own wait, or the reopened scene
// would never leave.
TEST(StartScene, AReopenedStartSceneMakesAnotherManagerThatMovesOnByItself) {
    AdRun run({{PrefKey::isConsentYes, 1}});
    // 3.1 s is just past the 3 s wait, so the first manager has already reached the menu when the
    // start scene is loaded again.
    run.game.seconds(3.1);
    AdsManager* first = AdsManager::Instance(run.game.world());
    ASSERT_NE(first, nullptr);
    run.game.engine().scenes().load("start");
    run.game.seconds(0.1);
    EXPECT_EQ(run.game.world().findObjectsOfType<AdsManager>().size(), 2u);
    EXPECT_EQ(AdsManager::Instance(run.game.world()), first) << "the first manager keeps answering";
    // With the 0.1 s above this makes 3.1 s since the reload, just past the second manager's own
    // wait.
    run.game.seconds(3.0);
    EXPECT_EQ(run.scene(), "menu");
}

// With AdFill::None no advert ever becomes ready. The refused call still leaves its type and
// amount in the pending reward, so a caller has to go by the returned false and not by the pending
// fields.
TEST(StartScene, NoRewardedVideoReadyRefusesButKeepsTheRewardPending) {
    AdRun run({{PrefKey::isConsentYes, 1}}, withFill(AdFill::None));
    run.game.seconds(5.0);
    AdsManager* ads = AdsManager::Instance(run.game.world());
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->checkRewardedVideo());
    EXPECT_FALSE(ads->ShowRewardedAd("coinsmain", 100));
    EXPECT_EQ(run.pending()._rewardType, "coinsmain");
    EXPECT_EQ(run.pending()._reward, 100);
    EXPECT_EQ(run.ads().showing(), SimulatedAdService::Showing::None);
    EXPECT_TRUE(run.game.log().contains(Log::Level::Info, "the rewarded video has not been cached"));
    // The interstitial takes the same way out: nothing is ready, so the call only leaves a line in
    // the log.
    ads->ShowAdds();
    EXPECT_TRUE(run.game.log().contains(Log::Level::Info, "the interstitial has not been cached"));
    EXPECT_FALSE(run.ads().bannerShown());
}

// The two errors are independent of each other, so each case states both and a name can earn
// neither, one or both.
struct EventNameCase {
    const char* name;
    std::string information;
    bool spaceError, lengthError;
};

class LogEventName : public testing::TestWithParam<EventNameCase> {};

TEST_P(LogEventName, ReportsSpacesAndLengthsOfThirtyOrMore) {
    const EventNameCase& c = GetParam();
    AdRun run({{PrefKey::isConsentYes, 1}});
    run.manager().LogEvent(c.information);
    // Comparing with the expected bool checks presence and absence in one line, so a clean name
    // must also leave no error behind.
    EXPECT_EQ(run.game.log().contains(Log::Level::Error, "There is space in information string remove it/n " + c.information), c.spaceError);
    EXPECT_EQ(run.game.log().contains(Log::Level::Error, "Length of information string is heigh short it down to 29 characters./n " + c.information),
              c.lengthError);
}

// 29 and 30 characters sit on either side of the limit: 29 passes and 30 is reported. The last
// name has 34 characters as well as spaces, which shows that one error does not suppress the
// other.
INSTANTIATE_TEST_SUITE_P(Names, LogEventName,
                         testing::Values(EventNameCase{"Plain", "level_won", false, false},
                                         EventNameCase{"TwentyNine", std::string(29, 'a'), false, false},
                                         EventNameCase{"Thirty", std::string(30, 'a'), false, true},
                                         EventNameCase{"Space", "level won", true, false},
                                         EventNameCase{"LongWithSpace", "a very long name with spaces in it", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// handle is a plain function pointer, so one test body can drive all three of the manager's event
// handlers.
struct OddEventCase {
    const char* name;
    void (*handle)(AdsManager&, int);
    int adEvent;
};

class EventWithoutReaction : public testing::TestWithParam<OddEventCase> {};

TEST_P(EventWithoutReaction, OnlyLogsItsFirstLine) {
    const OddEventCase& c = GetParam();
    AdRun run({{PrefKey::isConsentYes, 1}});
    // A pending reward gives the rewarded handler something to act on, should it react to the
    // event after all.
    run.pending()._rewardType = "coinsmain";
    // Starting the scene logs lines of its own. Without this the count below would include them.
    run.game.log().clearLines();
    c.handle(run.manager(), c.adEvent);
    // This has to be an ASSERT because the next line reads lines()[0], which does not exist in an
    // empty log.
    ASSERT_EQ(run.game.log().lines().size(), 1u);
    EXPECT_EQ(run.game.log().lines()[0].text.back(), '\n') << "the channel, the event, a line break and the (empty) error";
}

// These three give the handlers one common signature for OddEventCase and pass an empty error
// text.
void banner(AdsManager& m, int e) { m.HandleBannerEvent(e, ""); }
void interstitial(AdsManager& m, int e) { m.HandleInterstitialEvent(e, ""); }
void rewarded(AdsManager& m, int e) { m.HandleRewardVideoEvent(e, ""); }

// The same number is listed for more than one handler, as 3 is, because each handler decides for
// itself which events it reacts to.
INSTANTIATE_TEST_SUITE_P(Values, EventWithoutReaction,
                         testing::Values(OddEventCase{"BannerFinished", banner, 1}, OddEventCase{"BannerLoaded", banner, 3},
                                         OddEventCase{"BannerSix", banner, 6}, OddEventCase{"InterstitialLoaded", interstitial, 3},
                                         OddEventCase{"InterstitialNegative", interstitial, -1},
                                         OddEventCase{"RewardedLoaded", rewarded, 3}, OddEventCase{"RewardedSeven", rewarded, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
