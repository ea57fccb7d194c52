// A purchase in the shop killed right after each write it makes: the reopened
// store holds either the coins or the puck, never both and never neither.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "menu/shop/puck_manager.h"
#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/temp_folder.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void buyAndDieAtWrite(const fs::path& file, int killAt) {
    try {
        gs::EngineOptions options = gs::test::TestGame::defaults();
        options.memoryPrefs = false;
        options.prefsFile = file;
        gs::test::TestGame game(options);
        game.load("menu");
        game.get("Canvas/CharacterPanel").setActive(true);
        game.frames(1);
        auto& pucks = game.component<PuckManager>("Canvas/CharacterPanel/PuckPanel");
        pucks.onClickBallBtn(7);
        int writes = 0;
        game.prefs().setWriteHook([&] {
            if (++writes == killAt) raise(SIGKILL);
        });
        pucks.onclickYes();
    } catch (...) {
        _exit(3);
    }
    _exit(0);
}

TEST(PurchaseKill, EveryKillLeavesTheCoinsOrThePuck) {
    bool finished = false;
    for (int killAt = 1; !finished; ++killAt) {
        SCOPED_TRACE("killed at write " + std::to_string(killAt));
        ASSERT_LT(killAt, 10) << "the purchase never finished";
        TempFolder folder;
        const fs::path file = folder / "prefs.db";
        gs::Log log;
        gs::PrefStore::openFile(file, log)->setInt("totalCoins", 300);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) buyAndDieAtWrite(file, killAt);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        finished = WIFEXITED(status);
        if (finished) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }
        auto store = gs::PrefStore::openFile(file, log);
        const int coins = store->getInt("totalCoins"), flag = store->getInt("7puckUnlocked");
        EXPECT_TRUE((coins == 300 && flag == 0) || (coins == 0 && flag == 1)) << coins << " coins, flag " << flag;
        if (finished) {
            EXPECT_EQ(flag, 1);
        }
    }
}

}  // namespace
