// The shared popup, the rate popup, the side menu's popups and the back key, in the real menu scene.
#include <gtest/gtest.h>

#include <fstream>

#include "flow/ads/ads_manager.h"
#include "menu/generic_popup.h"
#include "menu/menu_manager.h"
#include "menu/rate_us_popup.h"
#include "menu_screen.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "support/arcade_table.h"

namespace {

using gs::test::MenuScreen;

// Paths of the two shared panels, which ShowPopup knows as "fail" and "complete". They hang under
// a root of their own, not under Canvas like the menu's other popups.
const char* const kFail = "SharedPopups/Fail";
const char* const kComplete = "SharedPopups/Complete";

// The scene is built anew for each sound setting, because MenuScreen writes the preferences before
// it loads the menu. The setting doubles as the expected number of plays: 0 gives none, 1 gives
// one.
TEST(SharedPopup, ShowsANamedPanelWithItsTextsAndPlaysOnlyWithTheSoundFlag) {
    for (int sound : {0, 1}) {
        SCOPED_TRACE(sound);
        MenuScreen menu({{"Sound", sound}});
        // A baseline taken before the call, so that sounds heard while the menu started do not
        // count.
        const int before = menu.game.timesHeard("popup");
        EXPECT_TRUE(GenericPopup::instance(menu.game.world())->ShowPopup("fail", "oops", "no video", false));
        EXPECT_TRUE(menu.shown(kFail));
        EXPECT_EQ(menu.text("SharedPopups/Fail/Card/Title"), "oops");
        EXPECT_EQ(menu.text("SharedPopups/Fail/Card/Message"), "no video");
        menu.game.frames(1);
        EXPECT_EQ(menu.game.timesHeard("popup") - before, sound);
        // Four seconds outlast the three after which a self-closing panel goes, so this shows that
        // a false last argument keeps the panel open.
        menu.game.seconds(4);
        EXPECT_TRUE(menu.shown(kFail)) << "stays until its button is pressed";
        menu.click("SharedPopups/Fail/Card/No");
        EXPECT_FALSE(menu.shown(kFail));
    }
}

TEST(SharedPopup, AnUnknownNameShowsNothingAndIsLogged) {
    MenuScreen menu;
    EXPECT_FALSE(GenericPopup::instance(menu.game.world())->ShowPopup("null", "a", "b", false));
    EXPECT_FALSE(GenericPopup::instance(menu.game.world())->ShowPopup("bonus", "a", "b", false));
    // The message carries the requested name, so only the second call can satisfy this check.
    EXPECT_TRUE(menu.game.log().contains(gs::Log::Level::Error, "popup bonus not available."));
    EXPECT_FALSE(menu.shown(kFail));
    EXPECT_FALSE(menu.shown(kComplete));
}

// The waits bracket both timers. At 1.05 s the effect is gone, at 1.05 + 1.8 = 2.85 s the panel
// still shows, and at 3.05 s it has closed. If a wait changes, the last two checks must stay on
// either side of 3 s.
TEST(SharedPopup, ASelfClosingPanelGoesAfterThreeSecondsAndItsEffectShowsOnlyOnce) {
    MenuScreen menu;
    ASSERT_TRUE(GenericPopup::instance(menu.game.world())->ShowPopup("complete", "Unlocked!", "A new puck", true));
    EXPECT_TRUE(menu.shown("SharedPopups/Complete/Sparkle"));
    menu.game.seconds(1.05);
    // Uses find rather than shown because the effect is expected to be gone from the scene, not
    // just inactive, and find can answer with nullptr.
    EXPECT_EQ(menu.game.find("SharedPopups/Complete/Sparkle"), nullptr) << "the effect is gone after a second";
    menu.game.seconds(1.8);
    EXPECT_TRUE(menu.shown(kComplete));
    menu.game.seconds(0.2);
    EXPECT_FALSE(menu.shown(kComplete));
    // The effect object no longer exists here, so ShowPopup has to cope with its absence and still
    // succeed.
    EXPECT_TRUE(GenericPopup::instance(menu.game.world())->ShowPopup("complete", "Again", "", false));
    EXPECT_TRUE(menu.shown(kComplete)) << "a later call shows the panel without the effect";
}

// The popups outlive a scene change, so a reloaded menu brings a second copy of each. The pointers
// prove that the first copies stay in charge, and the counts prove that the new ones are gone
// after two frames.
TEST(SharedPopup, ASecondCopyFromAReloadedMenuStepsAside) {
    MenuScreen menu;
    GenericPopup* first = GenericPopup::instance(menu.game.world());
    RateUS_Popup* firstRate = RateUS_Popup::instance(menu.game.world());
    menu.game.engine().scenes().load(1);
    menu.game.frames(2);
    EXPECT_EQ(GenericPopup::instance(menu.game.world()), first);
    EXPECT_EQ(RateUS_Popup::instance(menu.game.world()), firstRate);
    EXPECT_EQ(menu.game.world().findObjectsOfType<GenericPopup>().size(), 1u);
    EXPECT_EQ(menu.game.world().findObjectsOfType<RateUS_Popup>().size(), 1u);
}

TEST(RatePopup, OpensOnEveryFourthMenuStartUntilThePlayerRates) {
    MenuScreen menu;
    const char* popup = "RateUs/RateDialog";
    // The constructor's load is the first start. Each pass checks the start before it and then
    // reloads, so start = 2 checks the first and start = 4 checks the third and loads the fourth,
    // which is checked after the loop.
    for (int start = 2; start <= 4; ++start) {
        EXPECT_FALSE(menu.shown(popup)) << "start " << start - 1;
        menu.game.engine().scenes().load(1);
        menu.game.frames(2);
    }
    EXPECT_TRUE(menu.shown(popup)) << "the fourth start";
    EXPECT_FALSE(menu.shown("RateUs/RateDialog/Later"));
    // Just past the 4 s delay of the dismiss button. The wait also passes the half second in which
    // the dialog ignores its Yes button.
    menu.game.seconds(4.05);
    EXPECT_TRUE(menu.shown("RateUs/RateDialog/Later")) << "the dismiss button comes after 4 s";
    // Emptied so that the count of one below covers only the link opened by this click.
    menu.game.engine().app().clearOpenedLinks();
    menu.click("RateUs/RateDialog/Card/Yes");
    EXPECT_FALSE(menu.shown(popup));
    EXPECT_EQ(menu.pref("isRated"), 1);
    ASSERT_EQ(menu.game.engine().app().openedLinks().size(), 1u);
    EXPECT_EQ(menu.game.engine().app().openedLinks()[0], "https://play.google.com/store/apps/details?id=com.gapshot.game");
    // Eight more starts make numbers 5 to 12, which would include two further openings, at 8 and
    // 12, if the stored rating were ignored.
    for (int start = 0; start < 8; ++start) {
        menu.game.engine().scenes().load(1);
        menu.game.frames(2);
        EXPECT_FALSE(menu.shown(popup));
    }
    menu.click("Canvas/MainScreen/TopBar/MenuToggle");
    // The side menu slides in, and a click lands where the button is at that moment, so the slide
    // gets time to finish.
    menu.game.seconds(0.3);
    menu.click("Canvas/SideMenu/Rate");
    EXPECT_TRUE(menu.shown(popup)) << "the menu's rate button still opens it";
}

// A tap meant for the menu that lands just as the popup opens rates nothing.
TEST(RatePopup, ItsFirstHalfSecondRatesNothing) {
    MenuScreen menu;
    RateUS_Popup& rate = *RateUS_Popup::instance(menu.game.world());
    // Opened directly instead of through four menu starts, so the half second is measured from a
    // known moment.
    rate.show();
    menu.game.frames(1);
    menu.click("RateUs/RateDialog/Card/Yes");
    EXPECT_TRUE(menu.shown("RateUs/RateDialog"));
    // A missing preference also reads as 0, so this holds whether or not the key was ever written.
    EXPECT_EQ(menu.pref("isRated"), 0);
    EXPECT_TRUE(menu.game.engine().app().openedLinks().empty());
    // Added to the frames already run, this carries the dialog past its first half second, and the
    // same click now counts.
    menu.game.seconds(0.5);
    menu.click("RateUs/RateDialog/Card/Yes");
    EXPECT_EQ(menu.pref("isRated"), 1);
}

TEST(SidePopups, EachOpensFromTheSideMenuAndItsCloseButtonHidesIt) {
    struct Case {
        const char* button;
        const char* popup;
        const char* close;
    };
    // Free cash closes through Ask instead of Dialog because that popup has several panels, Ask
    // and None among them.
    const Case cases[] = {
        {"MoreGames", "Canvas/MoreGamesPopup", "Canvas/MoreGamesPopup/Dialog/Card/No"},
        {"Privacy", "Canvas/PrivacyPopup", "Canvas/PrivacyPopup/Dialog/Card/No"},
        {"Social", "Canvas/FacebookPopup", "Canvas/FacebookPopup/Dialog/Card/No"},
        {"FreeCash", "Canvas/FreeCashPopup", "Canvas/FreeCashPopup/Ask/Card/No"},
        {"Exit", "Canvas/ExitPopup", "Canvas/ExitPopup/Dialog/Card/No"},
    };
    MenuScreen menu;
    // The side menu is opened once for all the cases, so closing a popup must leave it open for
    // the next button.
    menu.click("Canvas/MainScreen/TopBar/MenuToggle");
    menu.game.seconds(0.3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        menu.click(std::string("Canvas/SideMenu/") + c.button);
        EXPECT_TRUE(menu.shown(c.popup));
        menu.click(c.close);
        EXPECT_FALSE(menu.shown(c.popup));
    }
}

// The scene holds no AdsManager here. The three link popups must then do nothing on Yes, and free
// cash must swap its question for the panel that says there is no video.
TEST(SidePopups, WithoutAnAdvertisingManagerLinksStayClosedAndFreeCashHasNoVideo) {
    MenuScreen menu;
    menu.game.engine().app().clearOpenedLinks();
    for (const char* popup : {"Canvas/MoreGamesPopup", "Canvas/PrivacyPopup", "Canvas/FacebookPopup"}) {
        // Activated directly, without the side menu. Each popup stays open after its click, so the
        // next one must take its click while the earlier ones still show.
        menu.game.get(popup).setActive(true);
        menu.click(std::string(popup) + "/Dialog/Card/Yes");
        EXPECT_TRUE(menu.shown(popup));
    }
    EXPECT_TRUE(menu.game.engine().app().openedLinks().empty());
    menu.game.get("Canvas/FreeCashPopup").setActive(true);
    menu.click("Canvas/FreeCashPopup/Ask/Card/Yes");
    EXPECT_FALSE(menu.shown("Canvas/FreeCashPopup/Ask"));
    EXPECT_TRUE(menu.shown("Canvas/FreeCashPopup/None"));
}

TEST(SidePopups, WithAnAdvertisingManagerTheLinksOpenAndTheSocialPageStaysOpen) {
    MenuScreen menu({{"isConsentYes", 1}});  // an answered question leaves the manager active
    // The manager arrives after the menu's first frame, so the popups cannot depend on having
    // found it when the scene started.
    menu.game.world().createObject("Ads")->addComponent<AdsManager>();
    menu.game.engine().app().clearOpenedLinks();
    struct Case {
        const char* popup;
        const char* link;
        bool staysOpen;
    };
    const Case cases[] = {
        {"Canvas/PrivacyPopup", "https://gapshot.example/privacy", false},
        {"Canvas/MoreGamesPopup", "https://play.google.com/store/apps/developer?id=Gapshot", false},
        {"Canvas/FacebookPopup", "https://www.facebook.com/gapshot.game", true},  // no social app on this machine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        menu.game.get(c.popup).setActive(true);
        menu.click(std::string(c.popup) + "/Dialog/Card/Yes");
        ASSERT_FALSE(menu.game.engine().app().openedLinks().empty());
        // Links pile up over the loop because the list is cleared only once, so the newest entry
        // is the one this case opened.
        EXPECT_EQ(menu.game.engine().app().openedLinks().back(), c.link);
        EXPECT_EQ(menu.shown(c.popup), c.staysOpen);
    }
}

// Where the social app is installed its own address is tried first; this
// build's link opener takes web addresses only, so the web page opens.
TEST(SidePopups, TheSocialPageOpensOnTheWebWhenTheAppsAddressCannotBeOpened) {
    gs::Json settings = gs::Json::parse(std::ifstream(gs::defaultAssetsRoot() / "settings.json"));
    settings["installedPackages"] = gs::Json::array({"com.facebook.katana"});
    // Only the installed packages differ from the normal settings. The scratch assets are declared
    // before the menu, so they are destroyed after the game that uses them.
    const gs::test::ScratchAssets assets({{"settings.json", settings.dump()}});
    MenuScreen menu({{"isConsentYes", 1}}, assets.options());
    menu.game.world().createObject("Ads")->addComponent<AdsManager>();
    menu.game.engine().app().clearOpenedLinks();
    menu.game.get("Canvas/FacebookPopup").setActive(true);
    menu.click("Canvas/FacebookPopup/Dialog/Card/Yes");
    EXPECT_TRUE(menu.game.log().contains(gs::Log::Level::Warning, "refused to open the link 'fb://"));
    // A count of one shows that the refused address is not recorded as opened.
    ASSERT_EQ(menu.game.engine().app().openedLinks().size(), 1u);
    EXPECT_EQ(menu.game.engine().app().openedLinks().back(), "https://www.facebook.com/gapshot.game");
}

TEST(SidePopups, TheExitPopupSaysSomethingAndItsYesQuits) {
    MenuScreen menu;
    menu.game.get("Canvas/ExitPopup").setActive(true);
    EXPECT_FALSE(menu.text("Canvas/ExitPopup/Dialog/Card/Message").empty());
    menu.click("Canvas/ExitPopup/Dialog/Card/Yes");
    // Quitting is only a request flag on the engine, which lets the test read it afterwards.
    EXPECT_TRUE(menu.game.engine().quitRequested());
}

TEST(BackKey, ClosesTheTopmostPopupThenThePanelsAndOnTheBareMenuAsksToExit) {
    // Ten coins are too few for the random unlock, so its button brings up the not-enough-coins
    // popup instead of the question.
    MenuScreen menu({{"totalCoins", 10}});
    menu.click("Canvas/MainScreen/Shop");
    menu.click("Canvas/CharacterPanel/PuckPanel/RandomUnlock");
    ASSERT_TRUE(menu.shown("Canvas/NotEnoughCoins"));
    // Puts a third layer over the not-enough-coins popup and the character panel. Each Escape
    // below must take away exactly one layer, from the top down.
    GenericPopup::instance(menu.game.world())->ShowPopup("fail", "a", "b", false);
    menu.key(gs::Key::Escape);
    EXPECT_FALSE(menu.shown(kFail)) << "the shared popup is on top";
    EXPECT_TRUE(menu.shown("Canvas/NotEnoughCoins"));
    menu.key(gs::Key::Escape);
    EXPECT_FALSE(menu.shown("Canvas/NotEnoughCoins"));
    EXPECT_TRUE(menu.shown("Canvas/CharacterPanel"));
    menu.key(gs::Key::Escape);
    EXPECT_FALSE(menu.shown("Canvas/CharacterPanel"));
    menu.click("Canvas/MainScreen/TopBar/MenuToggle");
    EXPECT_TRUE(MenuManager::instance(menu.game.world())->menuOn);
    menu.key(gs::Key::Escape);
    EXPECT_FALSE(MenuManager::instance(menu.game.world())->menuOn) << "the side menu slides back";
    menu.key(gs::Key::Escape);
    EXPECT_TRUE(menu.shown("Canvas/ExitPopup"));
    // On the exit popup, Escape means no: it hides the question and leaves the quit flag unset.
    menu.key(gs::Key::Escape);
    EXPECT_FALSE(menu.shown("Canvas/ExitPopup"));
    EXPECT_FALSE(menu.game.engine().quitRequested());
}

// Escape (Android's back) leaves the practice toys, the practice corner and
// the downloads screen as their back buttons do.
TEST(BackKey, LeavesTheScreensThatHaveABackButton) {
    struct Case {
        const char* scene;
        const char* goesTo;
    };
    // The practice scene appears on both sides: the toys lead back to it, and it leads on to the
    // menu.
    const Case cases[] = {
        {"practice_far", "practice"}, {"practice_straight", "practice"}, {"practice_rope", "practice"},
        {"practice_paddle", "practice"}, {"practice", "menu"}, {"downloads", "menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        gs::EngineOptions options = gs::test::TestGame::defaults();
        options.packServer = "http://127.0.0.1:9/";  // nothing answers: the downloads stay in progress or fail
        // A plain TestGame is used because MenuScreen would load the menu, while every case here
        // has to begin in its own scene.
        gs::test::TestGame game(options);
        game.load(c.scene);
        game.frames(2);
        game.input().injectKey(gs::Key::Escape, true);
        game.input().injectKey(gs::Key::Escape, false);
        game.frames(2);
        EXPECT_EQ(game.engine().scenes().currentName(), c.goesTo);
    }
}

}  // namespace
