/*
 * Checks the global log: the lines it keeps in memory, its output to stderr and its optional file.
 * The log is shared by the whole process, so a fixture silences and empties it before each test
 * and turns stderr back on afterwards. Starting the log again also closes its file, which one test
 * uses to end the file's part of the run.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace gs {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::init(false);
        log::clearLines();
    }
    void TearDown() override { log::init(true); }
};

TEST_F(LogTest, KeepsEveryLineWithItsLevel) {
    log::info("PREFS: opened");
    log::warning("level {} has {} stars", 3, 7);
    log::error(std::string("PREFS: cannot write"));
    ASSERT_EQ(log::lines().size(), 3u);
    EXPECT_EQ(log::lines()[1].text, "level 3 has 7 stars");
    EXPECT_EQ(log::lines()[1].level, log::Level::Warning);
    EXPECT_TRUE(log::contains(log::Level::Error, "cannot"));
    // The text was logged as an error, so a search must match the level as well as the words.
    EXPECT_FALSE(log::contains(log::Level::Info, "cannot"));
    EXPECT_FALSE(log::contains(log::Level::Warning, "absent"));
    log::clearLines();
    EXPECT_TRUE(log::lines().empty());
}

TEST_F(LogTest, TextWithBracesIsNotAFormat) {
    // Passed without arguments, the text must be kept as it is; read as a format, its braces would
    // be a malformed field.
    log::info("{not a field}");
    EXPECT_EQ(log::lines().back().text, "{not a field}");
}

TEST_F(LogTest, StderrOnlyWhenAsked) {
    testing::internal::CaptureStderr();
    log::info("quiet line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    log::init(true);
    testing::internal::CaptureStderr();
    log::warning("loud line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] loud line\n");
}

TEST_F(LogTest, FileGetsTheRunsLinesUntilLoggingStartsAfresh) {
    const auto file = std::filesystem::temp_directory_path() / ("gapshot-log-test-" + std::to_string(getpid()));
    log::info("before the file");
    log::setFile(file);
    log::error("into the file");
    log::init(false);  // closes the file
    log::info("after the file");

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    // This line was logged before setFile, so opening the file must also write out the lines
    // already kept.
    EXPECT_NE(text.str().find("[info] before the file\n"), std::string::npos);
    EXPECT_NE(text.str().find("[error] into the file\n"), std::string::npos);
    EXPECT_EQ(text.str().find("after the file"), std::string::npos);
}

TEST_F(LogTest, UnwritableFileIsReportedAndLoggingGoesOn) {
    // No folder can be created under /proc, so opening the file fails whatever rights the test
    // runs with.
    log::setFile("/proc/no-such-folder/gapshot.log");
    EXPECT_TRUE(log::contains(log::Level::Error, "LOG: cannot write the log file /proc/no-such-folder/gapshot.log"));
    log::info("still logging");
    EXPECT_EQ(log::lines().back().text, "still logging");
}

}  // namespace
}  // namespace gs
