// Rewarded videos from the real menu and match, watched, skipped and failed
// through the simulated service: what they credit and what the player is told.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "common/pref_keys.h"
#include "match/drag_object.h"
#include "match/manager.h"
#include "menu/menu_manager.h"
#include "menu/shop/puck_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"

namespace {

using namespace gs;
using namespace gs::test;
using Showing = SimulatedAdService::Showing;

// Roots of the two shared result popups; tests append /Card/Title or /Card/Message to read their
// labels.
const char* const kComplete = "SharedPopups/Complete";
const char* const kFail = "SharedPopups/Fail";
const char* const kWatchForCoins = "Canvas/ExtraCoins/Dialog/Card/Yes";
const char* const kChestCash = "Canvas/MainScreen/Chest/Cash/Amount";

// A later run that has reached the menu, its quiet first seconds over.
struct MenuRun : AdRun {
    // The 3.1 seconds matter to the popup checks: while a manager's dontShowDB is still set, as in
    // a start scene two frames old, a finished video credits its reward without a popup.
    explicit MenuRun(const Prefs& prefs = {}, EngineOptions options = TestGame::defaults()) : AdRun(withConsent(prefs), std::move(options)) {
        game.seconds(3.1);
    }
    // Takes its own copy of the list and appends consent last. Entries are written in order, so
    // this one wins over an isConsentYes that a test passed in.
    static Prefs withConsent(Prefs prefs) {
        prefs.emplace_back(PrefKey::isConsentYes, 1);
        return prefs;
    }
    // Opens the shop and accepts its offer of coins for a video.
    void askForCoins() {
        // The offer is switched on directly instead of waiting for the shop to show it. After the
        // click a coinsmain reward of 100 is pending, and it is credited when a finished event
        // arrives.
        click("Canvas/MainScreen/Shop");
        game.get("Canvas/ExtraCoins").setActive(true);
        click(kWatchForCoins);
    }
    std::string text(const std::string& path) { return game.component<Text>(path).text; }
    // The caller picks the value for a missing key, so a test can pass -1 to tell a key that was
    // never written from a stored 0.
    int pref(const char* key, int missing) { return game.prefs().getInt(key, missing); }
};

// One way a video can end: action is the scripted ad word, totalCoins and cash are the full
// balances expected afterwards, not the amounts added, and popup is the root path of the result
// popup.
struct VideoOutcome {
    const char* name;
    const char* action;
    int totalCoins, cash;
    const char* popup;
    const char* heading;
    const char* message;
};

class CoinsVideo : public testing::TestWithParam<VideoOutcome> {};

TEST_P(CoinsVideo, CreditsOnlyAWatchedVideoAndSaysWhatHappened) {
    const VideoOutcome& c = GetParam();
    MenuRun run({{PrefKey::totalCoins, 50}, {PrefKey::Cash, 100}});
    run.askForCoins();
    ASSERT_EQ(run.ads().showing(), Showing::Rewarded);
    EXPECT_EQ(run.pending()._rewardType, "coinsmain");
    EXPECT_EQ(run.pending()._reward, 100);
    run.ad(c.action);
    EXPECT_EQ(run.pref(PrefKey::totalCoins, 0), c.totalCoins);
    EXPECT_EQ(run.pref(PrefKey::Cash, 0), c.cash);
    EXPECT_EQ(MenuManager::instance(run.game.world())->totalCoins->text, std::to_string(c.totalCoins));
    EXPECT_EQ(run.text(kChestCash), std::to_string(c.cash));
    ASSERT_TRUE(run.shown(c.popup));
    EXPECT_EQ(run.text(std::string(c.popup) + "/Card/Title"), c.heading);
    EXPECT_EQ(run.text(std::string(c.popup) + "/Card/Message"), c.message);
}

// The cases start from 50 coins and 100 cash. A watched video adds 100 to both, giving 150 and
// 200; skipping or failing leaves 50 and 100. Texts are compared exactly, so OOPS and oops are
// different headings.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CoinsVideo,
    testing::Values(VideoOutcome{"Watched", "finish", 150, 200, kComplete, "CONGRATULATION", "100 Coins added"},
                    VideoOutcome{"Skipped", "skip", 50, 100, kFail, "OOPS", "you skipped the ad, watch complete ad to get reward"},
                    VideoOutcome{"Failed", "fail", 50, 100, kFail, "oops", "ad is not available please try again later"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewardedVideo, AVideoCreditsItsRewardOnceEvenIfFinishedTwice) {
    MenuRun run({{PrefKey::totalCoins, 50}});
    run.askForCoins();
    run.ad("finish");
    ASSERT_EQ(run.pref(PrefKey::totalCoins, 0), 150);
    // The handler is called directly to deliver a second finish. The first one used up the pending
    // reward, so this one finds nothing to pay and logs a warning instead.
    run.manager().HandleRewardVideoEvent(ad_event::finished, "");
    EXPECT_EQ(run.pref(PrefKey::totalCoins, 0), 150);
    EXPECT_TRUE(run.game.log().contains(Log::Level::Warning, "no reward waiting"));
    EXPECT_TRUE(run.game.log().contains(Log::Level::Info, "The ad was successfully shown."));
}

// Two games in one process: what one asked for and credits stays in that game.
TEST(RewardedVideo, ARewardAskedForInOneGameIsNotCreditedByAnother) {
    MenuRun first({{PrefKey::totalCoins, 50}});
    first.askForCoins();
    MenuRun second({{PrefKey::totalCoins, 50}});
    // The first game's reward is still pending here. Pending rewards are looked up by world, so
    // the second game's finish finds none and its balance stays at 50.
    second.manager().HandleRewardVideoEvent(ad_event::finished, "");
    EXPECT_EQ(second.pref(PrefKey::totalCoins, 0), 50);
    EXPECT_TRUE(second.game.log().contains(Log::Level::Warning, "no reward waiting"));
    first.ad("finish");
    EXPECT_EQ(first.pref(PrefKey::totalCoins, 0), 150);
    EXPECT_EQ(first.text("Canvas/MainScreen/TopBar/Coins/Amount"), "150");
    EXPECT_EQ(second.text("Canvas/MainScreen/TopBar/Coins/Amount"), "50") << "the other game's label";
    EXPECT_FALSE(second.shown(kComplete));
}

TEST(RewardedVideo, ARefusedRequestStillLeavesItsRewardForTheNextFinishedVideo) {
    // With no fill the service opens no video, yet the request stays pending. The finish sent by
    // hand then pays it: 50 + 100 = 150.
    MenuRun run({{PrefKey::totalCoins, 50}}, withFill(AdFill::None));
    run.askForCoins();
    EXPECT_EQ(run.ads().showing(), Showing::None);
    EXPECT_EQ(run.pref(PrefKey::totalCoins, 0), 50);
    run.manager().HandleRewardVideoEvent(ad_event::finished, "");
    EXPECT_EQ(run.pref(PrefKey::totalCoins, 0), 150);
}

TEST(RewardedVideo, OneFinishedInTheFirstSecondsOfAStartSceneCreditsWithoutAPopup) {
    MenuRun run({{PrefKey::totalCoins, 50}});
    run.game.engine().scenes().load("start");
    run.game.frames(2);
    AdsManager* newest = run.game.world().findObjectsOfType<AdsManager>().back();
    // The quiet flag must still be set this early, or the missing popup below would say nothing
    // about it.
    ASSERT_TRUE(newest->dontShowDB);
    ASSERT_TRUE(AdsManager::Instance(run.game.world())->ShowRewardedAd("coinsmain", 100));
    run.ad("finish");
    EXPECT_EQ(run.pref(PrefKey::totalCoins, 0), 150);
    EXPECT_FALSE(run.shown(kComplete)) << "the newest manager's handler keeps quiet";
}

TEST(RewardedVideo, KindsOutsideTheTableCreditNothing) {
    MenuRun run({{PrefKey::totalCoins, 50}, {PrefKey::Cash, 100}, {PrefKey::Coins, 10}});
    // The kind continue is not a credited one, so its amount of 40 goes nowhere. The three
    // balances start at different values and must keep them, while the video itself is still
    // logged as shown.
    AdsManager::Instance(run.game.world())->ShowRewardedAd("continue", 40);
    run.ad("finish");
    EXPECT_EQ(run.pref(PrefKey::totalCoins, 0), 50);
    EXPECT_EQ(run.pref(PrefKey::Cash, 0), 100);
    EXPECT_EQ(run.pref(PrefKey::Coins, 0), 10);
    EXPECT_FALSE(run.shown(kComplete));
    EXPECT_TRUE(run.game.log().contains(Log::Level::Info, "The ad was successfully shown."));
}

TEST(RewardedVideo, CashAndGoldCreditsBothBalancesWithoutAPopup) {
    MenuRun run({{PrefKey::Cash, 100}});
    // The amounts come with the kind, not from the request, which passes 0: Coins goes from
    // missing to 50 and Cash from 100 to 400.
    AdsManager::Instance(run.game.world())->ShowRewardedAd("cashandgold", 0);
    run.ad("finish");
    EXPECT_EQ(run.pref(PrefKey::Coins, -1), 50) << "a missing Coins counts as 0 here";
    EXPECT_EQ(run.pref(PrefKey::Cash, 0), 400);
    EXPECT_FALSE(run.shown(kComplete));
}

TEST(FreeCash, AWatchedVideoPaysTheCashThePopupPromised) {
    MenuRun run({{PrefKey::Cash, 100}});
    run.game.get("Canvas/FreeCashPopup").setActive(true);
    run.click("Canvas/FreeCashPopup/Ask/Card/Yes");
    ASSERT_EQ(run.ads().showing(), Showing::Rewarded);
    EXPECT_TRUE(run.shown("Canvas/FreeCashPopup/Get"));
    // The test does not know the amount in advance, so it reads it while the video is still
    // playing, before the finish uses up the record. Title, balance and message are then checked
    // against this one number.
    const int reward = run.pending()._reward;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(run.text("Canvas/FreeCashPopup/Get/Card/Title"), std::to_string(reward));
    run.ad("finish");
    EXPECT_EQ(run.pref(PrefKey::Cash, 0), 100 + reward);
    EXPECT_EQ(run.text(kChestCash), std::to_string(100 + reward));
    ASSERT_TRUE(run.shown(kComplete));
    EXPECT_EQ(run.text(std::string(kComplete) + "/Card/Message"), std::to_string(reward) + " Cash added");
}

TEST(FreeCash, WithoutAVideoItSaysNoneIsAvailable) {
    MenuRun run({}, withFill(AdFill::None));
    run.game.get("Canvas/FreeCashPopup").setActive(true);
    run.click("Canvas/FreeCashPopup/Ask/Card/Yes");
    EXPECT_TRUE(run.shown("Canvas/FreeCashPopup/None"));
    EXPECT_FALSE(run.shown("Canvas/FreeCashPopup/Get"));
}

// From the menu into an arcade match, won by setting the player's pucks down in the far half.
struct WonMatch : MenuRun {
    WonMatch() : MenuRun({{PrefKey::levelNum, 2}, {PrefKey::totalCoins, 50}, {PrefKey::Coins, 10}}) {
        click("Canvas/MainScreen/Arcade");
        game.seconds(8.2);  // the opponent search
        // The far half has positive y. The pucks go down in a row at x = -3, -1.5, 0 and so on,
        // and lose their speed so that they do not drift back over the middle.
        float x = -3.0f;
        for (DragObject* d : game.world().findObjectsOfType<DragObject>()) {
            if (d->enemy) continue;
            d->transform().setPosition(glm::vec3(x, 0.3f, d->transform().position().z));
            if (Rigidbody* body = d->rb2d.get()) body->setVelocity(glm::vec3(0.0f));
            x += 1.5f;
        }
        game.seconds(2.2);  // the win panel
    }
};

TEST(DoubleReward, AWatchedVideoDoublesTheWinAndSaysSo) {
    WonMatch run;
    ASSERT_TRUE(run.shown("Canvas/WinPanel"));
    EXPECT_EQ(run.ads().showing(), Showing::Interstitial) << "the win panel's interstitial";
    EXPECT_EQ(run.ads().shownCounts()[1], 1);
    // The interstitial covers the screen, so it has to end before the click can reach the button
    // under it.
    run.ad("skip");
    const int winnings = Manager::instance(run.game.world())->winniggScoreAdd;
    run.click("Canvas/WinPanel/Card/DoublePulse/DoubleReward");
    ASSERT_EQ(run.ads().showing(), Showing::Rewarded);
    EXPECT_EQ(run.pending()._rewardType, "double");
    run.ad("finish");
    // The store starts at 50, the win adds winniggScoreAdd, and the video adds 20 more. If the win
    // paid 20, the total would be 50 + 20 + 20 = 90.
    EXPECT_EQ(run.pref(PrefKey::totalCoins, 0), 50 + winnings + 20);
    EXPECT_EQ(run.pref(PrefKey::Coins, 0), 10) << "the amount of a double reward is 0";
    EXPECT_FALSE(run.shown("Canvas/WinPanel/Card/DoublePulse/DoubleReward"));
    ASSERT_TRUE(run.shown(kComplete));
    EXPECT_EQ(run.text(std::string(kComplete) + "/Card/Message"), "20 Coins Extra Added");
}

}  // namespace

namespace {

// The free-cash page promises the cash while the video plays and says it came once it has.
TEST(FreeCashVideo, ThePageSaysTheCashCameOnceTheVideoHasPaid) {
    MenuRun run({{PrefKey::Cash, 100}});
    run.game.get("Canvas/FreeCashPopup").setActive(true);
    run.game.frames(1);
    run.click("Canvas/FreeCashPopup/Ask/Card/Yes");
    ASSERT_EQ(run.ads().showing(), Showing::Rewarded);
    EXPECT_EQ(run.text("Canvas/FreeCashPopup/Get/Card/Message"), "cash are yours once the video has ended.");
    run.ad("finish");
    // Any gain is enough here, since the FreeCash tests above check the exact amount. What matters
    // is that the same label changes its words after the payment.
    EXPECT_GT(run.pref(PrefKey::Cash, 0), 100);
    EXPECT_EQ(run.text("Canvas/FreeCashPopup/Get/Card/Message"), "cash added to your balance.");
}

// The shop button's badge counts the pucks still locked.
TEST(ShopBadge, CountsThePucksStillLocked) {
    // Two pucks are unlocked, so the badge counts total - 2: with 12 pucks it would read 10.
    MenuRun run({{puckUnlockedKey(0), 1}, {puckUnlockedKey(3), 1}});
    gs::GameObject& badge = run.game.get("Canvas/MainScreen/Shop/Hint0");
    badge.setActive(true);
    run.game.frames(1);
    const std::string words = run.text("Canvas/MainScreen/Shop/Hint0/Words");
    const int total = static_cast<int>(run.game.component<PuckManager>("Canvas/CharacterPanel/PuckPanel").pucks.size());
    EXPECT_EQ(words, std::to_string(total - 2) + " pucks to collect!");
    // The badge stays active while the remaining keys are written, and one frame is enough for it
    // to change its words.
    for (int i = 0; i < total; ++i) run.game.prefs().setInt(puckUnlockedKey(i), 1);
    run.game.frames(1);
    EXPECT_EQ(run.text("Canvas/MainScreen/Shop/Hint0/Words"), "All pucks collected!");
}

// A new player's first puck is theirs before the shop has ever opened.
TEST(ShopBadge, NeverCountsTheFirstPuckOfANewPlayer) {
    MenuRun run;
    run.game.get("Canvas/MainScreen/Shop/Hint0").setActive(true);
    run.game.frames(1);
    const int total = static_cast<int>(run.game.component<PuckManager>("Canvas/CharacterPanel/PuckPanel").pucks.size());
    // No unlock key was preset, yet the count is one below the total: 12 pucks would give 11.
    EXPECT_EQ(run.text("Canvas/MainScreen/Shop/Hint0/Words"), std::to_string(total - 1) + " pucks to collect!");
}

}  // namespace
