// Where the game asks for adverts: the shop, the two-player choice, the side
// menu's exit and more-games buttons, its link popups and the loading screen.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "common/pref_keys.h"
#include "flow/loading.h"
#include "menu/menu_screen.h"
#include "platform/app/application.h"

namespace {

using namespace gs;
using namespace gs::test;
using Showing = SimulatedAdService::Showing;

// A later run that has reached the menu with its banner showing.
struct MenuRun : AdRun {
    // Consent is stored before the start scene loads, and 3.1 seconds of play bring the banner up.
    // Several tests assert that first, since a banner that never appeared would pass a check for a
    // hidden one.
    MenuRun() : AdRun({{PrefKey::isConsentYes, 1}}) { game.seconds(3.1); }
    void openSideMenu() {
        click("Canvas/MainScreen/TopBar/MenuToggle");
        // Callers click buttons inside the side menu next, so it gets 0.3 seconds to open first.
        game.seconds(0.3);
    }
};

TEST(Placements, TheShopHidesTheBannerAndItsBackButtonBringsItBack) {
    MenuRun run;
    ASSERT_TRUE(run.ads().bannerShown());
    run.click("Canvas/MainScreen/Shop");
    EXPECT_FALSE(run.ads().bannerShown());
    run.click("Canvas/CharacterPanel/TopBar/Back");
    EXPECT_TRUE(run.ads().bannerShown());
}

TEST(Placements, TheBannerComesBackOnceTheSecondPlayerHasChosen) {
    MenuRun run;
    // The second pick below lands on puck 1, so it is marked as unlocked beforehand. The banner
    // must stay away through the first pick, because the other player still has to choose.
    run.game.prefs().setInt(puckUnlockedKey(1), 1);
    run.click("Canvas/MainScreen/TwoPlayers");
    EXPECT_FALSE(run.ads().bannerShown());
    run.click(puckButton(0));
    EXPECT_FALSE(run.ads().bannerShown());
    run.click(puckButton(1));
    EXPECT_TRUE(run.ads().bannerShown());
}

// The banner would cover the bottom of the table: a match played without the
// opponent search keeps it hidden until its end panel asks for it again.
struct MatchWithoutSearch {
    const char* name;
    const char* scene;
    int levelNum;
};

class BannerDuringPlay : public testing::TestWithParam<MatchWithoutSearch> {};

TEST_P(BannerDuringPlay, StaysHiddenUntilTheEndPanel) {
    MenuRun run;
    // The level must be stored before the load, so that the scene finds it when it starts.
    run.game.prefs().setInt(PrefKey::levelNum, GetParam().levelNum);
    ASSERT_TRUE(run.ads().bannerShown());
    run.game.load(GetParam().scene);
    run.game.frames(2);
    EXPECT_FALSE(run.ads().bannerShown());
    run.game.seconds(130);  // past any clock: time over opens an end panel
    EXPECT_TRUE(run.ads().bannerShown());
}

// The lambda turns the name field into the test's suffix, as in
// StaysHiddenUntilTheEndPanel/bonusRound. GoogleTest needs these suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(Matches, BannerDuringPlay,
                         testing::Values(MatchWithoutSearch{"twoPlayer", "3", 0}, MatchWithoutSearch{"bonusRound", "arcade", 4}),
                         [](const testing::TestParamInfo<MatchWithoutSearch>& info) { return std::string(info.param.name); });

TEST(Placements, EveryPracticeToyHidesTheBanner) {
    for (const char* scene : {"practice_far", "practice_straight", "practice_rope", "practice_paddle"}) {
        SCOPED_TRACE(scene);
        // A fresh game per scene starts with the banner up, so one toy's hiding cannot carry over
        // to the next.
        MenuRun run;
        ASSERT_TRUE(run.ads().bannerShown());
        run.game.load(scene);
        run.game.frames(2);
        EXPECT_FALSE(run.ads().bannerShown());
    }
}

TEST(Placements, TheMoreGamesButtonOpensItsPopupWithAnInterstitial) {
    MenuRun run;
    run.openSideMenu();
    run.click("Canvas/SideMenu/MoreGames");
    EXPECT_TRUE(run.shown("Canvas/MoreGamesPopup"));
    EXPECT_EQ(run.ads().showing(), Showing::Interstitial);
    // No event ends the advert, so it is still up after three seconds. The popup staying open
    // shows that the click did not get through to it.
    run.game.seconds(3.0);
    run.click("Canvas/MoreGamesPopup");  // the advert still covers the screen
    EXPECT_TRUE(run.shown("Canvas/MoreGamesPopup"));
}

// The exit question comes first, by the button and by Escape; its interstitial may follow "Stay".
TEST(Placements, TheExitQuestionComesBeforeItsInterstitial) {
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "the button");
        MenuRun run;
        if (byEscape) {
            // Press and release both go in before the single frame, so Escape is not left held
            // when No is clicked.
            run.game.input().injectKey(Key::Escape, true);
            run.game.input().injectKey(Key::Escape, false);
            run.game.frames(1);
        } else {
            run.openSideMenu();
            run.click("Canvas/SideMenu/Exit");
        }
        EXPECT_TRUE(run.shown("Canvas/ExitPopup"));
        EXPECT_NE(run.ads().showing(), Showing::Interstitial);
        run.click("Canvas/ExitPopup/Dialog/Card/No");
        EXPECT_FALSE(run.shown("Canvas/ExitPopup"));
        EXPECT_EQ(run.ads().showing(), Showing::Interstitial);
    }
}

TEST(Placements, TheLinkPopupsOpenTheManagersLinksFromTheSettings) {
    MenuRun run;
    AdsManager& ads = *AdsManager::Instance(run.game.world());
    EXPECT_EQ(ads.PrivacyPolicyLink, "https://gapshot.example/privacy");
    EXPECT_EQ(ads.moreGamesLink, "https://play.google.com/store/apps/developer?id=Gapshot");
    // Changing the link after the scene has started proves that the popup uses the manager's
    // current value and not a copy taken at start-up. Clearing the record makes the count of one
    // belong to this click.
    ads.PrivacyPolicyLink = "https://gapshot.example/other-privacy";
    run.game.engine().app().clearOpenedLinks();
    run.game.get("Canvas/PrivacyPopup").setActive(true);
    run.click("Canvas/PrivacyPopup/Dialog/Card/Yes");
    ASSERT_EQ(run.game.engine().app().openedLinks().size(), 1u);
    EXPECT_EQ(run.game.engine().app().openedLinks()[0], "https://gapshot.example/other-privacy");
}

TEST(Placements, TheLoadingScreenShowsItsInterstitialByNumberAndByName) {
    for (const bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "by name" : "by number");
        MenuRun run;
        GameObject* screen = run.game.world().createObject("LoadingScreen");
        Loading* loading = screen->addComponent<Loading>();
        if (byName)
            loading->LoadLevel("arcade", 0.5f);
        else
            loading->LoadLevel(2, 0.5f);
        // The delay is 0.5 seconds: at 0.4 no advert shows yet, at 0.6 it does, and at 1.6 the
        // scene has changed although nothing closed the advert. Both overloads must end in arcade,
        // so scene number 2 and that name mean the same scene.
        run.game.seconds(0.4);
        EXPECT_EQ(run.ads().showing(), Showing::None);
        run.game.seconds(0.2);
        EXPECT_EQ(run.ads().showing(), Showing::Interstitial);
        run.game.seconds(1.0);
        EXPECT_EQ(run.scene(), "arcade") << "the load goes on under the advert";
    }
}

}  // namespace
