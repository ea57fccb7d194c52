#include "platform/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/test_game.h"

namespace gs {
namespace {

using Level = Log::Level;

TEST(Log, KeepsEveryLineWithItsLevel) {
    Log log;
    log.info("PREFS: opened");
    log.warning("level {} has {} stars", 3, 7);
    log.error(std::string("PREFS: cannot write"));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[1].text, "level 3 has 7 stars");
    EXPECT_EQ(log.lines()[1].level, Level::Warning);
    EXPECT_TRUE(log.contains(Level::Error, "cannot"));
    EXPECT_FALSE(log.contains(Level::Info, "cannot"));
    EXPECT_FALSE(log.contains(Level::Warning, "absent"));
    log.clearLines();
    EXPECT_TRUE(log.lines().empty());
}

TEST(Log, TextWithBracesIsNotAFormat) {
    Log log;
    log.info("{not a field}");
    EXPECT_EQ(log.lines().back().text, "{not a field}");
}

TEST(Log, StderrOnlyWhenAsked) {
    Log log;
    testing::internal::CaptureStderr();
    log.info("quiet line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    log.restart(true);
    testing::internal::CaptureStderr();
    log.warning("loud line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] loud line\n");
}

TEST(Log, FileGetsTheRunsLinesUntilLoggingStartsAfresh) {
    const auto file = std::filesystem::temp_directory_path() / ("gapshot-log-test-" + std::to_string(getpid()));
    Log log;
    log.info("before the file");
    log.setFile(file);
    log.error("into the file");
    log.restart(false);  // closes the file
    log.info("after the file");

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    EXPECT_NE(text.str().find("[info] before the file\n"), std::string::npos);
    EXPECT_NE(text.str().find("[error] into the file\n"), std::string::npos);
    EXPECT_EQ(text.str().find("after the file"), std::string::npos);
}

TEST(Log, UnwritableFileIsReportedAndLoggingGoesOn) {
    Log log;
    log.setFile("/proc/no-such-folder/gapshot.log");
    EXPECT_TRUE(log.contains(Level::Error, "LOG: cannot write the log file /proc/no-such-folder/gapshot.log"));
    log.info("still logging");
    EXPECT_EQ(log.lines().back().text, "still logging");
}

// Two engines in one process (a test after another, a restart) each keep their own lines.
TEST(Log, EachEngineKeepsItsOwnLines) {
    test::TestGame first;
    test::TestGame second;
    first.log().warning("only in the first");
    EXPECT_TRUE(first.log().contains(Level::Warning, "only in the first"));
    EXPECT_FALSE(second.log().contains(Level::Warning, "only in the first"));
}

}  // namespace
}  // namespace gs
