// A purchase in the shop killed right after each write it makes: the reopened
// store holds either the coins or the puck, never both and never neither.
#include <gtest/gtest.h>

#include "menu/shop/puck_manager.h"
#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "support/kill_at_each_write.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

// Opens the shop, clicks puck 7 and buys it; only the purchase's writes count.
void buyPuckSeven(const fs::path& file, int killAt) {
    gs::test::TestGame game(gs::test::onStoreFile(gs::test::TestGame::defaults(), file));
    game.load("menu");
    game.get("Canvas/CharacterPanel").setActive(true);
    game.frames(1);
    auto& pucks = game.component<PuckManager>("Canvas/CharacterPanel/PuckPanel");
    pucks.onClickBallBtn(7);
    gs::test::killAtWrite(game.prefs(), killAt);
    pucks.onclickYes();
}

TEST(PurchaseKill, EveryKillLeavesTheCoinsOrThePuck) {
    const auto prepare = [](const fs::path& file) {
        gs::Log log;
        gs::PrefStore::openFile(file, log)->setInt("totalCoins", 300);
    };
    gs::test::killAtEachWrite(10, prepare, buyPuckSeven, [](const gs::test::KillRun& run) {
        gs::Log log;
        auto store = gs::PrefStore::openFile(run.file, log);
        const int coins = store->getInt("totalCoins"), flag = store->getInt("7puckUnlocked");
        EXPECT_TRUE((coins == 300 && flag == 0) || (coins == 0 && flag == 1)) << coins << " coins, flag " << flag;
        if (run.finished) {
            EXPECT_EQ(flag, 1);
        }
    });
}

}  // namespace
