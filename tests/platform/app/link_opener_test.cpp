#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"

namespace gs {
namespace {

// The processes whose parent is this one, zombies included.
int childrenOfThisProcess() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        if (!std::getline(in, stat)) continue;
        const size_t afterName = stat.rfind(')');
        if (afterName == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(stat.c_str() + afterName + 1, " %c %d", &state, &parent) == 2 && parent == getpid()) ++count;
    }
    return count;
}

// An opener that exits at once is reaped: no zombie stays behind however long the game runs.
TEST(LinkOpener, LeavesNoZombie) {
    ASSERT_EQ(childrenOfThisProcess(), 0);
    Log log;
    Screen screen;
    const Json settings = Json::object();
    Application app(log, screen, settings, {.headless = false, .development = false, .opener = "true"});
    ASSERT_TRUE(app.openLink("https://gapshot.example/more"));
    int children = 1;
    for (int wait = 0; wait < 100 && children > 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        children = childrenOfThisProcess();
    }
    EXPECT_EQ(children, 0) << "the opener's process is still there (a zombie once it has exited)";
}

}  // namespace
}  // namespace gs
