// The real menu scene: balance, switches, the mode buttons and the two-player path.
#include <gtest/gtest.h>

#include "menu/menu_manager.h"
#include "menu/shop/puck_manager.h"
#include "menu_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "progress/chest_date.h"
#include "support/arcade_table.h"

namespace {

using gs::test::MenuScreen;
using gs::test::puckButton;

const char* const kSfxFace = "Canvas/MainScreen/TopBar/Sfx/Icon";
const char* const kMusicFace = "Canvas/MainScreen/TopBar/Music/Icon";
const char* const kNamePanel = "Canvas/NamePanel";

// The sprite's asset path stands for what the icon shows, so a switch's look can be compared as
// text.
std::string face(MenuScreen& menu, const char* path) { return menu.game.component<gs::Image>(path).sprite.path(); }
bool musicPlays(MenuScreen& menu) { return menu.game.component<gs::AudioSource>("Menu/Music").isPlaying(); }

TEST(MainMenu, AFreshStoreShowsTheStartingBalanceNamesAndSoundsOn) {
    MenuScreen menu;
    EXPECT_EQ(menu.text("Canvas/MainScreen/TopBar/Coins/Amount"), "200");
    EXPECT_EQ(menu.text("Canvas/CharacterPanel/TopBar/Coins/Amount"), "200");
    EXPECT_EQ(menu.pref("totalCoins"), 200);
    EXPECT_EQ(menu.game.prefs().getString("P1name"), "Player 1");
    EXPECT_EQ(menu.game.prefs().getString("P2name"), "Player 2");
    EXPECT_EQ(menu.text("Canvas/NamePanel/Player1Field/Placeholder"), "Player 1");
    EXPECT_EQ(menu.text("Canvas/NamePanel/Player2Field/Placeholder"), "Player 2");
    EXPECT_EQ(face(menu, kSfxFace), "sprites/icons/sound_on.png");
    EXPECT_EQ(face(menu, kMusicFace), "sprites/icons/music_on.png");
    EXPECT_TRUE(musicPlays(menu));
    // Either of the first two hints may be the one shown, so the test counts them instead of
    // naming one. With Hint2 ruled out below, a count of 1 means exactly one of Hint0 and Hint1.
    int hints = 0;
    for (int i = 0; i < 3; ++i) hints += menu.shown("Canvas/MainScreen/Shop/Hint" + std::to_string(i));
    EXPECT_EQ(hints, 1) << "one hint of the first two shows";
    EXPECT_FALSE(menu.shown("Canvas/MainScreen/Shop/Hint2")) << "the last hint is never drawn";
}

TEST(MainMenu, EachSwitchTurnsItsSoundOffAndBackOn) {
    struct Case {
        const char* button;
        const char* face;
        const char* key;
        const char* offFace;
        const char* onFace;
    };
    const Case cases[] = {
        {"Canvas/MainScreen/TopBar/Sfx", kSfxFace, "sfx", "sprites/icons/sound_off.png", "sprites/icons/sound_on.png"},
        {"Canvas/MainScreen/TopBar/Music", kMusicFace, "music", "sprites/icons/music_off.png", "sprites/icons/music_on.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new menu for each case, so each switch starts with both sounds on and nothing left
        // over from the case before.
        MenuScreen menu;
        menu.click(c.button);
        EXPECT_EQ(face(menu, c.face), c.offFace);
        // The stored value is the reverse of what the key suggests: 1 means off and 0 means on. A
        // key that was never stored reads as 0, so sounds start on.
        EXPECT_EQ(menu.pref(c.key), 1);
        // Only the music switch may stop the music; for the effects switch the right side is true,
        // so the music must play on.
        EXPECT_EQ(musicPlays(menu), std::string(c.key) != "music");
        menu.click(c.button);
        EXPECT_EQ(face(menu, c.face), c.onFace);
        EXPECT_EQ(menu.pref(c.key), 0);
        EXPECT_TRUE(musicPlays(menu));
    }
}

TEST(MainMenu, MusicSwitchedOffStaysSilentOnTheNextVisit) {
    MenuScreen menu({{"music", 1}});
    EXPECT_FALSE(musicPlays(menu));
    EXPECT_EQ(face(menu, kMusicFace), "sprites/icons/music_off.png");
}

TEST(MainMenu, TheArcadeButtonLoadsTheArcadeAndLeavesTheTwoPlayerChoiceAlone) {
    // Two values a reset would not leave behind, so an arcade button that touched the two-player
    // choice would be noticed.
    MenuScreen menu({{"p1Puck", 4}, {"p2Puck", 7}});
    menu.click("Canvas/MainScreen/Arcade");
    // The tests here know the scenes by index: 1 is the menu, 2 the arcade and 3 the two-player
    // match.
    EXPECT_EQ(menu.game.engine().scenes().currentIndex(), 2);
    EXPECT_EQ(menu.pref("p1Puck"), 4);
    EXPECT_EQ(menu.pref("p2Puck"), 7);
}

// Starts each test on the two-player puck choice with every puck it may click unlocked. Clicks
// then count in order: the first sets player 1's puck, and those after it set player 2's.
class TwoPlayerPath : public ::testing::Test {
protected:
    void SetUp() override {
        // The keys run from "0puckUnlocked" to "17puckUnlocked". They are written before the panel
        // is opened, so that no choice is stopped by a lock.
        for (int i = 0; i < 18; ++i) menu.game.prefs().setInt(std::to_string(i) + "puckUnlocked", 1);
        menu.click("Canvas/MainScreen/TwoPlayers");
    }
    // Pucks 0 to 5 lie on the first page of the scroller, in view.
    void choose(int puck) { menu.click(puckButton(puck)); }
    // The badge is found by its place as the button's second child, so the order of the children
    // in the scene matters. A hidden badge gives an empty string whatever sprite it still holds.
    std::string marker(int puck) {
        gs::GameObject& badge = *menu.game.get(puckButton(puck)).child(1);
        return badge.activeSelf() ? badge.getComponent<gs::Image>()->sprite.path() : "";
    }
    MenuScreen menu;
};

TEST_F(TwoPlayerPath, BothChoicesAreStoredMarkedAndTheNameScreenFollowsAfterASecondAndAHalf) {
    ASSERT_TRUE(menu.shown("Canvas/CharacterPanel"));
    EXPECT_EQ(menu.text("Canvas/CharacterPanel/ChoicePrompt"), "Player 1: choose your puck");
    choose(2);
    EXPECT_EQ(menu.text("Canvas/CharacterPanel/ChoicePrompt"), "Player 2: choose your puck");
    choose(5);
    EXPECT_EQ(menu.pref("p1Puck"), 2);
    EXPECT_EQ(menu.pref("p2Puck"), 5);
    EXPECT_EQ(marker(2), "sprites/ui/marker_p1.png");
    EXPECT_EQ(marker(5), "sprites/ui/marker_p2.png");
    // The two waits close in on the delay: at 1.4 seconds the name screen may not show yet, and at
    // 1.4 + 0.15 = 1.55 it must.
    menu.game.seconds(1.4);
    EXPECT_FALSE(menu.shown(kNamePanel));
    menu.game.seconds(0.15);
    EXPECT_TRUE(menu.shown(kNamePanel));
    EXPECT_FALSE(menu.shown("Canvas/CharacterPanel"));
    // The sprite's number is the puck's number with two digits, so choice 2 is puck_02.
    EXPECT_EQ(face(menu, "Canvas/NamePanel/Player1Marker/Puck"), "sprites/pucks/puck_02.png");
    EXPECT_EQ(face(menu, "Canvas/NamePanel/Player2Marker/Puck"), "sprites/pucks/puck_05.png");
    menu.click("Canvas/NamePanel/Play");
    EXPECT_EQ(menu.game.engine().scenes().currentIndex(), 3);
}

TEST_F(TwoPlayerPath, PlayerTwoChangingTheirMindMovesOnlyTheirMarker) {
    // Player 1 takes 2, then player 2 takes 3, moves to 2 and at last to 4. Player 1's choice
    // stays at 2 throughout.
    choose(2);
    choose(3);
    choose(2);
    EXPECT_EQ(marker(3), "") << "player 2's first choice is let go";
    // A puck has one badge for both players, so on a shared puck player 2's marker covers player
    // 1's. When player 2 moves on, the badge has to change back and not just disappear.
    EXPECT_EQ(marker(2), "sprites/ui/marker_p2.png") << "both players may take the same puck";
    choose(4);
    EXPECT_EQ(marker(2), "sprites/ui/marker_p1.png") << "player 1's marker comes back";
    EXPECT_EQ(menu.pref("p2Puck"), 4);
}

TEST_F(TwoPlayerPath, PlayBeforeBothChoicesStoresTheNamesAndStaysAndAnEmptyFieldKeepsTheName) {
    choose(1);
    auto& p1 = menu.game.component<gs::InputField>("Canvas/NamePanel/Player1Field");
    // Letters outside ASCII, an emoji and a placeholder in braces: the name must come through
    // storage without being cut, re-encoded or treated as a format.
    p1.setText("Zoë ✨ {0}");
    // Called directly, because after a single choice the name panel with its Play button is not
    // open.
    MenuManager::instance(menu.game.world())->NextScene();
    menu.game.frames(1);
    EXPECT_EQ(menu.game.engine().scenes().currentIndex(), 1);
    EXPECT_EQ(menu.game.prefs().getString("P1name"), "Zoë ✨ {0}") << "stored as typed";
    EXPECT_EQ(menu.game.prefs().getString("P2name"), "Player 2") << "an empty field keeps the stored name";
    p1.setText("A name far longer than sixteen");
    // The field cuts the text at its limit of 16 characters, counting spaces.
    EXPECT_EQ(p1.text, "A name far longe");
}

TEST(MainMenu, ADueChestIsCollectedFromTheMenuWithItsSoundWhileEffectsAreOn) {
    for (int sfx : {0, 1}) {
        SCOPED_TRACE(sfx);
        MenuScreen menu({{"sfx", sfx}, {"Cash", 40}});
        // An hour before the game's own clock, not the machine's, since the chest must be due by
        // the time the game reads.
        const std::string past = ChestDate::toStored(menu.game.world().realClock().now() - std::chrono::hours(1));
        menu.game.prefs().setString("UnlockChestTime", past);
        // The menu was already open when the time was stored, so it is loaded again to find the
        // chest due.
        menu.game.engine().scenes().load(1);
        menu.game.frames(2);
        // The count covers the whole run, so only the difference over the click tells whether this
        // chest was heard.
        const int before = menu.game.timesHeard("chest");
        menu.click("Canvas/MainScreen/Chest/Open/Collect");
        // The chest adds 50 to the 40 held, with effects on or off; only the sound depends on the
        // switch.
        EXPECT_EQ(menu.pref("Cash"), 90);
        EXPECT_EQ(menu.text("Canvas/MainScreen/Chest/Cash/Amount"), "90");
        EXPECT_TRUE(menu.shown("Canvas/MainScreen/Chest/Closed"));
        EXPECT_EQ(menu.game.timesHeard("chest") - before, sfx == 0 ? 1 : 0);
    }
}

TEST(MainMenu, TheArcadeShopChoosesOnlyTheArcadePuck) {
    MenuScreen menu({{"3puckUnlocked", 1}, {"p1Puck", 9}});
    menu.click("Canvas/MainScreen/Shop");
    menu.click(puckButton(3));
    // The button is the same one the two-player path uses. Opened from the shop, it writes puckNum
    // and must leave the 9 in p1Puck as it is.
    EXPECT_EQ(menu.pref("puckNum"), 3);
    EXPECT_EQ(menu.pref("p1Puck"), 9);
    EXPECT_FALSE(menu.game.get(puckButton(3)).child(1)->activeSelf()) << "no marker in arcade mode";
}

}  // namespace

// The side menu's language setting reads every text in the next language at
// once, keeps the choice, and a later start reads in it whatever the system's.
TEST(MainMenu, TheLanguageSettingTurnsEveryTextAtOnceAndIsKept) {
    const char* const caption = "Canvas/SideMenu/LanguageCaption";
    const char* const twoPlayers = "Canvas/MainScreen/TwoPlayers/Label";
    gs::test::MenuScreen menu;
    EXPECT_EQ(menu.text(caption), "English");
    menu.click("Canvas/MainScreen/TopBar/MenuToggle");
    // The side menu gets a second to open before its Language button is clicked.
    menu.game.seconds(1.0);
    menu.click("Canvas/SideMenu/Language");
    EXPECT_EQ(menu.text(caption), "Deutsch");
    EXPECT_EQ(menu.game.prefs().getString("language", ""), "de");
    EXPECT_EQ(menu.game.component<gs::Text>(twoPlayers).shownText(), "Zwei Spieler");
    // There are two languages in the round, so the second click is already the one that wraps.
    menu.click("Canvas/SideMenu/Language");
    EXPECT_EQ(menu.text(caption), "English") << "the last language leads back to the first";
    EXPECT_EQ(menu.game.component<gs::Text>(twoPlayers).shownText(), "Two players");

    gs::EngineOptions options = gs::test::TestGame::defaults();
    // A separate game that is given the choice as a stored value before its menu loads, so the
    // German text comes from the start and not from a click.
    options.prefTexts = {{"language", "de"}};
    gs::test::MenuScreen later({}, options);
    EXPECT_EQ(later.text(caption), "Deutsch");
    EXPECT_EQ(later.game.component<gs::Text>(twoPlayers).shownText(), "Zwei Spieler");
}
