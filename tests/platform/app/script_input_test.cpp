/*
 * Feeds input scripts, one JSON object a line, to the reader and checks which events come out,
 * when and in what order. Lines enter through load() or add() and wait sorted by time, until
 * takeDue() removes and returns those whose time has come. A bad line is logged with its number
 * and skipped, so the good lines around it still count.
 */
#include "platform/app/script_input.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "support/temp_folder.h"

namespace gs {
namespace {

// An event without a key shows up as "?", so it still takes a place in the compared list.
std::vector<std::string> keysOf(const std::vector<Json>& events) {
    std::vector<std::string> keys;
    for (const Json& e : events) keys.push_back(e.value("key", std::string("?")));
    return keys;
}

TEST(ScriptInput, ReadsLinesInTimeOrderAndReportsBadOnesByLineNumber) {
    Log log;
    TempFolder folder;
    std::ofstream(folder / "input.jsonl") << R"({"t":2,"key":"c"}
{"t":0.5,"key":"a"}

{"t":2,"key":"d"}
not json
{"key":"no time"}
{"t":"soon","key":"text time"}
{"t":1,"key":"b"}
)";
    ScriptInput script;
    script.load(folder / "input.jsonl", log);
    EXPECT_TRUE(log.contains(Log::Level::Error, "input.jsonl:5: bad JSON"));
    EXPECT_TRUE(log.contains(Log::Level::Error, "input.jsonl:6: a line needs a number \"t\""));
    EXPECT_TRUE(log.contains(Log::Level::Error, "input.jsonl:7: a line needs a number \"t\""));

    // Each call takes the waiting lines up to its time and removes them: nothing by 0.4, then a
    // (0.5) and b (1), then both lines at 2.
    EXPECT_TRUE(script.takeDue(0.4).empty());
    EXPECT_EQ(keysOf(script.takeDue(1.5)), (std::vector<std::string>{"a", "b"}));
    // Lines of the same time keep their order in the file.
    EXPECT_EQ(keysOf(script.takeDue(2.0)), (std::vector<std::string>{"c", "d"}));
    EXPECT_TRUE(script.empty());
}

// A file read after lines were added takes its place among them by time.
TEST(ScriptInput, ReadLinesJoinTheWaitingOnesInTimeOrder) {
    Log log;
    TempFolder folder;
    std::ofstream(folder / "input.jsonl") << R"({"t":3,"key":"c"})" << "\n" << R"({"t":1,"key":"a"})" << "\n";
    ScriptInput script;
    script.add(Json{{"t", 2.0}, {"key", "b"}});
    script.add(Json{{"t", 3.0}, {"key", "added at 3"}});
    script.load(folder / "input.jsonl", log);
    // At the equal time 3 the line that was already waiting comes before the one read from the
    // file.
    EXPECT_EQ(keysOf(script.takeDue(5.0)), (std::vector<std::string>{"a", "b", "added at 3", "c"}));
}

TEST(ScriptInput, ALineFiresOnTheFrameThatReachesItsTime) {
    ScriptInput script;
    script.add(Json{{"t", 1.0}, {"key", "x"}});
    // 50 frames of 0.02f fall just short of 1 s.
    double time = 0;
    // 0.02f is slightly less than 0.02, so the sum after 50 frames is just under 1. The line must
    // fire there all the same and not one frame later. The limit of 100 ends the loop if it never
    // fires.
    int frames = 0;
    while (script.takeDue(time).empty() && frames < 100) {
        time += 0.02f;
        ++frames;
    }
    EXPECT_EQ(frames, 50);
}

// Lines that once hung or ended the program are refused one by one, with their number.
TEST(ScriptInput, LinesBeyondTheLimitsAreRefusedByLineNumber) {
    Log log;
    TempFolder folder;
    // 1e400 is beyond the largest double, about 1.8e308. The second line nests 100 lists, and the
    // value of the third alone is as long as the limit, so the rest of that line takes it over.
    // The last line shows that reading goes on after three refusals.
    std::ofstream(folder / "input.jsonl") << R"({"t":1e400,"key":"a"})" << "\n"
                                          << R"({"t":0,"key":"a","x":)" << std::string(100, '[') << std::string(100, ']') << "}\n"
                                          << R"({"t":0,"text":"Canvas","value":")" << std::string(ScriptInput::kLongestLine, 'x')
                                          << "\"}\n"
                                          << R"({"t":0,"key":"kept"})" << "\n";
    ScriptInput script;
    script.load(folder / "input.jsonl", log);
    EXPECT_TRUE(log.contains(Log::Level::Error, "input.jsonl:1: a number beyond the range"));
    EXPECT_TRUE(log.contains(Log::Level::Error, "input.jsonl:2: nested deeper than 64 levels"));
    EXPECT_TRUE(log.contains(Log::Level::Error, "input.jsonl:3: a line longer than"));
    EXPECT_EQ(keysOf(script.takeDue(1.0)), (std::vector<std::string>{"kept"}));
}

TEST(ScriptInput, OnlyARegularFileIsRead) {
    Log log;
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Opening the pipe to read would wait for a writer, and /dev/zero never ends, so the kind of
    // file has to be checked before reading.
    for (const std::filesystem::path& file : {folder / "pipe", std::filesystem::path("/dev/zero"), folder.path()}) {
        ScriptInput script;
        script.load(file, log);
        EXPECT_TRUE(log.contains(Log::Level::Error, "not a regular file")) << file;
        EXPECT_TRUE(script.empty());
    }
}

TEST(ScriptInput, AMissingFileIsLogged) {
    Log log;
    ScriptInput script;
    script.load("/nonexistent/input.jsonl", log);
    EXPECT_TRUE(log.contains(Log::Level::Error, "cannot open the input script"));
    EXPECT_TRUE(script.empty());
}

}  // namespace
}  // namespace gs
