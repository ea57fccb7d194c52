/*
 * Checks that a log keeps its lines in memory and can copy them to stderr and to a file. Setting a
 * file writes out the lines already held and then follows with new ones, while a restart closes
 * the file and decides anew about stderr. Memory is the part that must keep working: a file that
 * cannot be used costs an error line and nothing else. The tests that build a whole game show that
 * each engine has its own log and reports it through inspect().
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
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
    // With arguments the text is a format, filled in before it is kept; a plain string is kept as
    // it stands.
    log.warning("level {} has {} stars", 3, 7);
    log.error(std::string("PREFS: cannot write"));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[1].text, "level 3 has 7 stars");
    EXPECT_EQ(log.lines()[1].level, Level::Warning);
    EXPECT_TRUE(log.contains(Level::Error, "cannot"));
    // A match needs both the level and the text: the same word under another level does not count.
    EXPECT_FALSE(log.contains(Level::Info, "cannot"));
    EXPECT_FALSE(log.contains(Level::Warning, "absent"));
    log.clearLines();
    EXPECT_TRUE(log.lines().empty());
}

TEST(Log, TextWithBracesIsNotAFormat) {
    Log log;
    // Without arguments the text must bypass formatting, since these braces would be an invalid
    // field.
    log.info("{not a field}");
    EXPECT_EQ(log.lines().back().text, "{not a field}");
}

TEST(Log, StderrOnlyWhenAsked) {
    Log log;
    // Only what is written between starting the capture and reading it is seen, so each part of
    // the test needs a capture of its own.
    testing::internal::CaptureStderr();
    log.info("quiet line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    log.restart(true);
    testing::internal::CaptureStderr();
    log.warning("loud line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] loud line\n");
}

// What is kept stays as written; the output names the writer where the line
// names no subsystem of its own, and leaves out the blank lines.
TEST(Log, TheOutputNamesTheWriterAndLeavesOutBlankLines) {
    struct Case {
        const char* text;
        const char* writer;
        const char* output;
    };
    // The writer goes before the first printed line only, and each printed line gets the level:
    // "RewardedVideo failed\nno fill" becomes two lines, the second without a writer. A leading
    // "SHOP:" or "AdsManager:" counts as the line's own name, but the " : " in the middle of a
    // sentence does not. Trailing spaces are trimmed.
    const Case cases[] = {
        {"Banner loaded\n", "AdsManager", "[info] AdsManager: Banner loaded\n"},
        {"RewardedVideo failed\nno fill", "AdsManager", "[info] AdsManager: RewardedVideo failed\n[info] no fill\n"},
        {"AdsManager: not cached yet", "AdsManager", "[info] AdsManager: not cached yet\n"},
        {"SHOP: puck on 'Panel' has no puck 40", "PuckManager", "[info] SHOP: puck on 'Panel' has no puck 40\n"},
        {"Set Reward here and uncomment this : Reward = 100", "AdsManager",
         "[info] AdsManager: Set Reward here and uncomment this : Reward = 100\n"},
        {"an engine line  \n\n", "", "[info] an engine line\n"},
        {"\n \n", "AdsManager", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Log log(true);
        testing::internal::CaptureStderr();
        log.write(Level::Info, c.text, c.writer);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.output);
        // One write is one kept entry, line breaks and all, even for the blank text that prints
        // nothing.
        EXPECT_EQ(log.lines().back().text, c.text);
    }
}

TEST(Log, FileGetsTheRunsLinesUntilLoggingStartsAfresh) {
    // The process id in the name keeps test runs that overlap from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("gapshot-log-test-" + std::to_string(getpid()));
    Log log;
    log.info("before the file");
    // Set after the first line on purpose: the file must still receive that earlier line.
    log.setFile(file);
    log.error("into the file");
    log.restart(false);  // closes the file
    log.info("after the file");

    // Read only after the restart has closed the file, so that everything written to it is there.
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
    // /proc does not allow folders or files to be created, so opening fails whatever rights the
    // test runs with.
    log.setFile("/proc/no-such-folder/gapshot.log");
    EXPECT_TRUE(log.contains(Level::Error, "LOG: cannot write the log file /proc/no-such-folder/gapshot.log"));
    log.info("still logging");
    EXPECT_EQ(log.lines().back().text, "still logging");
}

// A long run keeps its most recent lines and says how many went before them.
TEST(Log, KeepsARecentWindowOfLines) {
    // The second argument is the number of lines kept. Of five lines, 3 to 5 stay and two are
    // counted as dropped; clearing resets that count too.
    Log log(false, 3);
    for (int i = 1; i <= 5; ++i) log.info("line {}", i);
    const std::vector<Log::Line> kept = log.lines();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.front().text, "line 3");
    EXPECT_EQ(kept.back().text, "line 5");
    EXPECT_EQ(log.droppedLines(), 2u);
    EXPECT_FALSE(log.contains(Level::Info, "line 1"));
    log.clearLines();
    EXPECT_EQ(log.droppedLines(), 0u);
}

TEST(Log, InspectShowsTheWindowAndSaysItWasCut) {
    test::TestGame game;
    EXPECT_FALSE(game.engine().inspect().contains("logDropped")) << "a short run shows every line";
    // Starting the game may have logged lines already, and these are the first to be pushed out.
    // With 5 of them, 5 + kKeptLines + 2 lines were written in all, so 7 are dropped, which is
    // before + 2.
    const size_t before = game.log().lines().size();
    const size_t written = Log::kKeptLines + 2;
    for (size_t i = 0; i < written; ++i) game.log().info("busy line {}", i);
    const OrderedJson doc = game.engine().inspect();
    EXPECT_EQ(doc["log"].size(), Log::kKeptLines);
    EXPECT_EQ(doc["log"].back()["text"], fmt::format("busy line {}", written - 1));
    EXPECT_EQ(doc.value("logDropped", 0u), before + 2);
}

// What sits where the log goes is never followed or written through: a
// symbolic link (which could point at any of the player's files) and a FIFO
// (which would block the game) are refused, and the lines stay in memory.
TEST(Log, FileIsNeverALinkOrAFifo) {
    const auto folder = std::filesystem::temp_directory_path() / ("gapshot-log-refusal-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto target = folder / "precious.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // log is pointed at the link.
    std::ofstream(target) << "keep me\n";
    std::filesystem::create_symlink(target, folder / "link.log");
    ASSERT_EQ(mkfifo((folder / "fifo.log").c_str(), 0600), 0);

    for (const char* name : {"link.log", "fifo.log"}) {
        SCOPED_TRACE(name);
        Log log;
        log.info("a line");
        log.setFile(folder / name);
        EXPECT_TRUE(log.contains(Level::Error, "LOG: cannot write the log file"));
        EXPECT_EQ(log.lines().front().text, "a line");
    }
    // Opening the link for writing in the usual way would have emptied its target, so the
    // surviving text shows it was not followed.
    std::ifstream in(target);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "keep me");
    std::filesystem::remove_all(folder);
}

// Two engines in one process (a test after another, a restart) each keep their own lines.
TEST(Log, EachEngineKeepsItsOwnLines) {
    // Both games are alive at the same time, so lines kept in one shared place would show up in
    // the second.
    test::TestGame first;
    test::TestGame second;
    first.log().warning("only in the first");
    EXPECT_TRUE(first.log().contains(Level::Warning, "only in the first"));
    EXPECT_FALSE(second.log().contains(Level::Warning, "only in the first"));
}

}  // namespace
}  // namespace gs
