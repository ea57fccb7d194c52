// The shop's panels in the real menu scene: choosing, buying and the random unlock.
#include <gtest/gtest.h>

#include "../menu_screen.h"
#include "menu/generic_popup.h"
#include "menu/shop/avatar_manager.h"
#include "menu/shop/item_panel.h"
#include "menu/shop/puck_manager.h"
#include "menu/shop/table_manager.h"
#include "platform/core/log.h"

namespace {

using gs::test::kPuckPanel;
using gs::test::MenuScreen;
using gs::test::puckButton;

// Fixture for the shop tests. No game exists until a test makes one, because the preferences must
// be given before the scene loads. The helpers dereference menu, so open() or a direct assignment
// has to come first.
class Shop : public ::testing::Test {
protected:
    void open(const MenuScreen::Prefs& prefs = {}) {
        // Destroys the previous game before the next is built. The assignment alone would
        // construct the new one while the old one was still alive.
        menu.reset();
        menu = std::make_unique<MenuScreen>(prefs);
        menu->click("Canvas/MainScreen/Shop");
    }
    // The reference belongs to the current game, so it must not be kept across another open().
    PuckManager& pucks() { return menu->game.component<PuckManager>(kPuckPanel); }
    // In a puck button the lock is the second child, so this depends on the order of the children
    // in the scene. It reads the lock's own switch, so a puck on a page out of view can be asked
    // too.
    bool lockShown(int puck) { return menu->game.get(puckButton(puck)).child(1)->activeSelf(); }
    int coins() { return menu->pref("totalCoins"); }
    // The key is the number followed by the suffix, such as "4puckUnlocked" for puck 4. A key that
    // was never written reads as 0, that is, locked.
    int flag(int puck) { return menu->pref((std::to_string(puck) + "puckUnlocked").c_str()); }
    std::unique_ptr<MenuScreen> menu;
};

// No preferences are given, so the flag of puck 0 must have been written by the menu itself. The
// 18 pucks are numbered 0 to 17, six to a page.
TEST_F(Shop, AFreshStoreHasPuckZeroUnlockedAndChosenAndTheRestLocked) {
    open();
    EXPECT_EQ(flag(0), 1);
    EXPECT_FALSE(lockShown(0));
    for (int i = 1; i < 18; ++i) EXPECT_TRUE(lockShown(i)) << i;
    EXPECT_EQ(menu->game.component<gs::Image>(std::string(kPuckPanel) + "/Current/Picture").sprite.path(), "sprites/pucks/puck_00.png");
}

TEST_F(Shop, TheTextsNameThePricesOfThePanelsFields) {
    // Not made through open(), which would click the shop button before the prices could be
    // changed.
    menu = std::make_unique<MenuScreen>();
    // Both values differ from the usual 300 and 150 and are set after the scene has loaded, so the
    // texts must be composed from the fields when the shop opens.
    pucks().GeneralBuyingPrice = 275;
    pucks().randomUnlockPrice = 120;
    menu->click("Canvas/MainScreen/Shop");
    EXPECT_EQ(menu->text("Canvas/PuckLocked/Dialog/Card/Message"), "Unlock this puck for 275 coins?");
    EXPECT_EQ(menu->text("Canvas/PuckRandom/Dialog/Card/Message"), "Unlock a random puck for 120 coins?");
    EXPECT_EQ(menu->text(std::string(kPuckPanel) + "/Info"), "Tap a locked puck to buy it for 275 coins.");
    EXPECT_EQ(menu->text(std::string(kPuckPanel) + "/RandomUnlock/Price/Amount"), "120");
    EXPECT_EQ(menu->text("Canvas/ExtraCoins/Dialog/Card/Message"), "Watch a short video to get 100 coins?");
    menu->click("Canvas/CharacterPanel/TabTables");
    // The table panel has a price field of its own, so the 275 set on the puck panel does not
    // reach it.
    EXPECT_EQ(menu->text("Canvas/TableLocked/Dialog/Card/Message"), "Unlock this table for 300 coins?");
}

TEST_F(Shop, BuyingTakesThePriceOnceAndOnlyWhenTheBalanceSuffices) {
    struct Case {
        int balance;
        bool bought;
    };
    // A puck costs 300. With 250 the purchase is refused and the balance stays, while exactly 300
    // suffices and leaves 0.
    for (const Case c : {Case{250, false}, Case{300, true}}) {
        SCOPED_TRACE(c.balance);
        open({{"totalCoins", c.balance}});
        menu->click(puckButton(4));
        ASSERT_TRUE(menu->shown("Canvas/PuckLocked"));
        menu->click("Canvas/PuckLocked/Dialog/Card/Yes");
        EXPECT_FALSE(menu->shown("Canvas/PuckLocked"));
        EXPECT_EQ(menu->shown("Canvas/NotEnoughCoins"), !c.bought);
        EXPECT_EQ(coins(), c.bought ? 0 : 250);
        EXPECT_EQ(flag(4), c.bought ? 1 : 0);
        EXPECT_EQ(lockShown(4), !c.bought);
        // The counter in the top bar must follow the stored balance without a reload.
        EXPECT_EQ(menu->text("Canvas/MainScreen/TopBar/Coins/Amount"), std::to_string(coins()));
        EXPECT_EQ(menu->pref("puckNum"), 0) << "buying does not choose";
    }
    // The game of the last case is still running and its puck 4 is bought. With 900 coins a second
    // purchase would be affordable, so only the check for an item already bought can keep the
    // balance.
    menu->game.prefs().setInt("totalCoins", 900);
    pucks().onclickYes();
    EXPECT_EQ(coins(), 900) << "a repeated confirmation of a bought puck pays nothing";
}

// The draw is limited to the page in view. If it took in other pages, the first case would find a
// locked puck, and the second could unlock one other than puck 3.
TEST_F(Shop, TheRandomUnlockDrawsFromThePageInView) {
    struct Case {
        const char* what;
        int page;
        std::vector<int> unlocked;
        int expectUnlocked;  // -1: none
    };
    // Puck 0 is missing from the second list because the menu unlocks it by itself, which leaves
    // puck 3 as the only locked one on that page.
    const Case cases[] = {
        {"page 1 with all its pucks, 6 to 11, unlocked", 1, {6, 7, 8, 9, 10, 11}, -1},
        {"page 0 with puck 3 the only locked one of 0 to 5", 0, {1, 2, 4, 5}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuScreen::Prefs prefs{{"totalCoins", 1000}};
        for (int i : c.unlocked) prefs.emplace_back(std::to_string(i) + "puckUnlocked", 1);
        open(prefs);
        pucks().scroller->SetPage(c.page);
        menu->click(std::string(kPuckPanel) + "/RandomUnlock");
        ASSERT_TRUE(menu->shown("Canvas/PuckRandom"));
        menu->click("Canvas/PuckRandom/Dialog/Card/Yes");
        // A successful draw costs 150, so 1000 becomes 850. A page with nothing left to unlock
        // costs nothing.
        EXPECT_EQ(coins(), c.expectUnlocked < 0 ? 1000 : 850);
        // Adds up the flags of pucks 1 to 17 to show that nothing else was unlocked: 6 + 0 in the
        // first case, 4 + 1 in the second.
        int flags = 0;
        for (int i = 1; i < 18; ++i) flags += flag(i);
        EXPECT_EQ(flags, static_cast<int>(c.unlocked.size()) + (c.expectUnlocked < 0 ? 0 : 1));
        if (c.expectUnlocked >= 0) {
            EXPECT_EQ(flag(c.expectUnlocked), 1);
            EXPECT_FALSE(lockShown(c.expectUnlocked));
        }
        EXPECT_TRUE(menu->shown(c.expectUnlocked < 0 ? "SharedPopups/Fail" : "SharedPopups/Complete"));
    }
}

// Each page's last item used to be out of the draw (pucks 5, 11 and 17, the
// last avatar, the last table): the draw follows the pages the scene lays out.
TEST_F(Shop, TheRandomUnlockCanDrawTheLastItemOfEachPage) {
    struct Case {
        const char* what;
        const char* tab;  // nullptr: the pucks, shown first
        const char* panel;
        const char* flagSuffix;
        int page;
        int first, last;  // the page's items; all but the last are unlocked
    };
    // The ranges on page 0 begin at 1 because item 0 is unlocked by the menu. The suffixes are
    // parts of stored keys and differ in capitals, as in "avatarunlocked", so they must match
    // exactly.
    const Case cases[] = {
        {"puck 5 on page 0", nullptr, kPuckPanel, "puckUnlocked", 0, 1, 5},
        {"puck 11 on page 1", nullptr, kPuckPanel, "puckUnlocked", 1, 6, 11},
        {"puck 17 on page 2", nullptr, kPuckPanel, "puckUnlocked", 2, 12, 17},
        {"the last avatar", "Canvas/CharacterPanel/TabAvatars", "Canvas/CharacterPanel/AvatarPanel", "avatarunlocked", 0, 1, 7},
        {"the last table", "Canvas/CharacterPanel/TabTables", "Canvas/CharacterPanel/TablePanel", "tableUnlocked", 0, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto key = [&](int i) { return std::to_string(i) + c.flagSuffix; };
        MenuScreen::Prefs prefs{{"totalCoins", 10000}};
        // Stops before c.last, so that item is the only locked one on the page and the only one a
        // draw can still unlock.
        for (int i = c.first; i < c.last; ++i) prefs.emplace_back(key(i), 1);
        open(prefs);
        if (c.tab) menu->click(c.tab);
        // Only the puck cases use a page above 0, so the puck panel's scroller is the right one to
        // turn.
        if (c.page > 0) pucks().scroller->SetPage(c.page);
        // Fetched by the base class, so one loop serves the puck, avatar and table panels alike.
        auto& panel = menu->game.component<ItemPanel>(c.panel);
        // A draw that finds only unlocked items charges nothing; the locked one comes within a few.
        for (int tries = 0; tries < 30 && menu->pref(key(c.last).c_str()) != 1; ++tries) panel.RandonUnlockYes();
        EXPECT_EQ(menu->pref(key(c.last).c_str()), 1);
        // Exactly one price is gone however many tries the loop needed, so draws without a result
        // were free.
        EXPECT_EQ(coins(), 10000 - panel.randomUnlockPrice);
    }
}

TEST_F(Shop, TheRandomUnlockChecksTheBalanceWhenAskedAndAgainWhenConfirmed) {
    // Below the price of 150, so the button must refuse before it asks anything.
    open({{"totalCoins", 100}});
    menu->click(std::string(kPuckPanel) + "/RandomUnlock");
    EXPECT_TRUE(menu->shown("Canvas/NotEnoughCoins"));
    EXPECT_FALSE(menu->shown("Canvas/PuckRandom"));
    menu->click("Canvas/NotEnoughCoins/Dialog/Card/No");
    // 200 covers the price and lets the question open. The drop to 120 then falls below it, so the
    // confirmation must check again: without that, 120 - 150 would leave -30.
    menu->game.prefs().setInt("totalCoins", 200);
    pucks().randomUnlock();
    menu->game.prefs().setInt("totalCoins", 120);  // spent elsewhere while the question was open
    menu->click("Canvas/PuckRandom/Dialog/Card/Yes");
    EXPECT_EQ(coins(), 120) << "never below zero through the shop";
    EXPECT_TRUE(menu->shown("Canvas/NotEnoughCoins"));
}

// The price badge sits over the button's right end: the label ends before it,
// so a long reading ("Zufällig freischalten") shrinks instead of running under it.
TEST_F(Shop, TheRandomUnlockLabelEndsBeforeItsPriceBadge) {
    open();
    for (const char* panel : {"PuckPanel", "AvatarPanel", "TablePanel"}) {
        SCOPED_TRACE(panel);
        const std::string button = std::string("Canvas/CharacterPanel/") + panel + "/RandomUnlock";
        // A screen rectangle holds x, y, width and height, so x + z is the label's right edge,
        // which may touch the badge's left edge but not pass it.
        const glm::vec4 label = menu->game.component<gs::RectTransform>(button + "/Label").screenRect();
        const glm::vec4 badge = menu->game.component<gs::RectTransform>(button + "/Price").screenRect();
        EXPECT_LE(label.x + label.z, badge.x);
    }
}

TEST_F(Shop, AvatarsAndTablesFollowThePucksRules) {
    // Enough for exactly two purchases at 300 each: avatar 5 leaves 300 and table 3 leaves 0.
    open({{"totalCoins", 600}, {"avatarnum", 2}, {"2avatarunlocked", 1}});
    menu->click("Canvas/CharacterPanel/TabAvatars");
    auto& avatars = menu->game.component<avatarManager>("Canvas/CharacterPanel/AvatarPanel");
    EXPECT_EQ(menu->pref("0avatarunlocked"), 1);
    EXPECT_EQ(menu->game.component<gs::Image>("Canvas/CharacterPanel/AvatarPanel/Current/Picture").sprite.path(),
              "sprites/avatars/avatar_02.png");
    menu->click("Canvas/CharacterPanel/AvatarPanel/Avatar5");
    menu->click("Canvas/AvatarLocked/Dialog/Card/Yes");
    EXPECT_EQ(menu->pref("5avatarunlocked"), 1);
    EXPECT_EQ(coins(), 300);
    // In an avatar button the first child is the picture, which must survive the purchase. In a
    // table button the first child is the cover, so the same index means the opposite in the
    // checks further down.
    EXPECT_TRUE(menu->game.get("Canvas/CharacterPanel/AvatarPanel/Avatar5").child(0)->activeSelf()) << "the picture stays";
    // The first click on a locked item opened the question. Now that the avatar is unlocked, the
    // same click chooses it.
    menu->click("Canvas/CharacterPanel/AvatarPanel/Avatar5");
    EXPECT_EQ(menu->pref("avatarnum"), 5);
    EXPECT_EQ(avatars.lastIndex, 5);

    menu->click("Canvas/CharacterPanel/TabTables");
    EXPECT_FALSE(menu->game.get("Canvas/CharacterPanel/TablePanel/Table0").child(0)->activeSelf()) << "table 0's cover is off";
    EXPECT_TRUE(menu->game.get("Canvas/CharacterPanel/TablePanel/Table3").child(0)->activeSelf());
    menu->click("Canvas/CharacterPanel/TablePanel/Table3");
    menu->click("Canvas/TableLocked/Dialog/Card/Yes");
    EXPECT_EQ(menu->pref("3tableUnlocked"), 1);
    EXPECT_EQ(coins(), 0);
    menu->click("Canvas/CharacterPanel/TablePanel/Table3");
    EXPECT_EQ(menu->pref("tablenum"), 3);
    EXPECT_EQ(menu->game.component<gs::Image>("Canvas/CharacterPanel/TablePanel/Current/Picture").sprite.path(),
              "sprites/tables/table_03.png");
}

// The item in use is framed, and only that one, from the start and after each choice.
TEST_F(Shop, OnlyTheItemInUseIsFramed) {
    // Puck 2 is in use, puck 4 is unlocked but not in use, and puck 7 stays locked, which covers
    // the three states a click can meet.
    open({{"puckNum", 2}, {"2puckUnlocked", 1}, {"4puckUnlocked", 1}});
    // Collects the number of each framed puck over all three pages. It reads each frame's own
    // switch, so a second frame on a page out of view would be found as well.
    auto framed = [&] {
        std::vector<int> out;
        for (int i = 0; i < 18; ++i)
            if (menu->game.get(puckButton(i) + "/Chosen").activeSelf()) out.push_back(i);
        return out;
    };
    EXPECT_EQ(framed(), std::vector<int>{2});
    menu->click(puckButton(4));
    EXPECT_EQ(framed(), std::vector<int>{4});
    menu->click(puckButton(7));
    EXPECT_EQ(framed(), std::vector<int>{4}) << "a locked item only asks to be bought";
}

TEST_F(Shop, AStoredChoiceOutsideTheListIsBroughtIntoRangeAndLeftStored) {
    // The pucks end at 17, so 40 is shown as puck 17. The stored 40 stays as it was, and a warning
    // names the key and the value.
    open({{"puckNum", 40}});
    EXPECT_EQ(menu->game.component<gs::Image>(std::string(kPuckPanel) + "/Current/Picture").sprite.path(), "sprites/pucks/puck_17.png");
    EXPECT_EQ(menu->pref("puckNum"), 40);
    EXPECT_TRUE(menu->game.log().contains(gs::Log::Level::Warning, "\"puckNum\" = 40 is outside pucks"));
}

}  // namespace
