/*
 * Runs the command-line parser on made-up argument lists and checks the struct it returns, without
 * starting a game. The local helper supplies the program name and forwards the arguments, so a
 * test lists just the options it is about. The cases fall into three outcomes: a result with no
 * exit status, whose fields describe the run; a status of 2 with a message saying what is wrong;
 * and a status of 0 for help, with the help text in the same message field.
 */
#include "platform/app/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace gs {
namespace {

// Puts a program name in front, since argument 0 is not read as an option. The vector is taken by
// value, so the insertion leaves the caller's list alone, but it holds bare pointers: the strings
// behind them must live until the call returns.
CommandLine parse(std::vector<const char*> args, const std::function<void(CLI::App&)>& addOptions = {}) {
    args.insert(args.begin(), "gapshot");
    return parseCommandLine(static_cast<int>(args.size()), args.data(), addOptions);
}

TEST(CommandLine, WithoutOptionsTheGameOpensItsWindowAtTheStartScene) {
    const CommandLine line = parse({});
    EXPECT_FALSE(line.exitStatus);
    EXPECT_FALSE(line.engine.headless);
    EXPECT_EQ(line.scene, "0");
    EXPECT_EQ(line.engine.width, 720);
    EXPECT_EQ(line.engine.height, 1280);
    // No file is named here, which is different from an empty path: an empty value for --prefs is
    // refused further down.
    EXPECT_FALSE(line.engine.prefsFile);
    EXPECT_FALSE(line.inspect);
}

TEST(CommandLine, OptionsBecomeTheEnginesOptionsAndTheRun) {
    // The repeatable options appear twice to show that values add up instead of replacing each
    // other. A text may hold a space or be empty after the '=', and a whole number may be
    // negative.
    const CommandLine line =
        parse({"--headless", "--scene", "arcade", "--seconds", "12.5", "--size", "1080x2400", "--seed", "7", "--prefs",
               "/tmp/p.db", "--pref-int", "levelNum=4", "--pref-int", "sfx=-1", "--pref-text", "P1name=Ann Lee", "--pref-text",
               "P2name=", "--screenshot-at", "3:b.png", "--screenshot-at", "1.5:a.png", "--ads", "flaky", "--inspect", "doc.json"});
    ASSERT_FALSE(line.exitStatus) << line.message;
    EXPECT_TRUE(line.engine.headless);
    EXPECT_EQ(line.scene, "arcade");
    EXPECT_EQ(line.seconds, 12.5);
    EXPECT_EQ(line.engine.width, 1080);
    EXPECT_EQ(line.engine.height, 2400);
    EXPECT_EQ(line.engine.seed, 7u);
    EXPECT_EQ(line.engine.prefsFile, std::filesystem::path("/tmp/p.db"));
    EXPECT_EQ(line.engine.prefInts, (std::vector<std::pair<std::string, int>>{{"levelNum", 4}, {"sfx", -1}}));
    EXPECT_EQ(line.engine.prefTexts, (std::vector<std::pair<std::string, std::string>>{{"P1name", "Ann Lee"}, {"P2name", ""}}));
    // The command line gives 3:b.png before 1.5:a.png, so this order can only come from sorting by
    // time.
    const std::vector<std::pair<double, std::filesystem::path>> shots = {{1.5, "a.png"}, {3.0, "b.png"}};
    EXPECT_EQ(line.engine.screenshotsAt, shots) << "in time order";
    EXPECT_EQ(line.engine.adFill, AdFill::Flaky);
    EXPECT_TRUE(line.inspect);
    EXPECT_EQ(line.inspectFile, std::filesystem::path("doc.json"));
    // The file after --inspect may be left out altogether, while an explicitly empty one is an
    // error.
    EXPECT_TRUE(parse({"--inspect"}).inspect) << "without a file it prints";
}

// Validation never opens a window nor touches the player's store.
TEST(CommandLine, ValidateRunsHeadlessOnAStoreInMemory) {
    // The store's path is given on purpose: even then the run must use the store in memory.
    const CommandLine line = parse({"--validate", "--prefs", "/home/player/prefs.db"});
    EXPECT_TRUE(line.validate);
    EXPECT_TRUE(line.engine.headless);
    EXPECT_TRUE(line.engine.memoryPrefs);
    EXPECT_FALSE(line.engine.logToStderr);
}

TEST(CommandLine, MalformedValuesStopTheProgramWithWhatIsWrong) {
    // 300 characters exceed the usual limit of 255 for one file name, so the system itself refuses
    // the path. The string must outlive the cases, which keep just its pointer.
    const std::string longName(300, 'a');
    struct Case {
        std::vector<const char*> args;
        // A part of the expected message; it also labels the case when the exit status is wrong.
        const char* says;
    };
    // Numbers must be read to their end and then checked against a range. 720x1280px fails for
    // what follows the digits, 0x100 is a width of 0 and not a hexadecimal number, and 99999999999
    // does not fit a 32-bit int. NaN needs its own cases because it compares false with both ends
    // of a range, so a test for "below or above" would let it through.
    const Case cases[] = {
        {{"--pref-int", "coins"}, "--pref-int: expected KEY=N, got 'coins'"},
        {{"--pref-int", "=5"}, "expected KEY=N"},
        {{"--pref-int", "coins=many"}, "expected KEY=N"},
        {{"--pref-int", "coins=99999999999"}, "expected KEY=N"},
        {{"--pref-text", "novalue"}, "--pref-text: expected KEY=TEXT"},
        {{"--size", "720by1280"}, "--size: expected WxH"},
        {{"--size", "0x100"}, "--size: expected WxH"},
        {{"--size", "720x1280px"}, "--size: expected WxH"},
        {{"--size", "720x1280junk"}, "--size: expected WxH"},
        {{"--size", "30000x30000"}, "--size: expected WxH with sides from 1 to 8192"},
        {{"--size", "720x8193"}, "--size: expected WxH"},
        {{"--size", " 720x+1280"}, "--size: expected WxH"},
        {{"--size", "x1280"}, "--size: expected WxH"},
        {{"--dt", "nan"}, "--dt: expected a frame time from 0.001 to 1 s, got nan"},
        {{"--dt", "1e-30"}, "--dt: expected a frame time"},
        {{"--dt", "0"}, "--dt: expected a frame time"},
        {{"--dt", "1.5"}, "--dt: expected a frame time"},
        {{"--seconds", "nan"}, "--seconds: expected a game time from 0 to 1000000 s, got nan"},
        {{"--seconds", "inf"}, "--seconds: expected a game time"},
        {{"--seconds", "-1"}, "--seconds: expected a game time"},
        {{"--seconds", "1e300"}, "--seconds: expected a game time"},
        {{"--frames", "-5"}, "--frames: expected a count from 0 to 1000000000, got -5"},
        {{"--frames", "99999999999999"}, "--frames: expected a count"},
        {{"--screenshot-at", "nan:a.png"}, "--screenshot-at: expected T:PATH"},
        {{"--input", "/dev/zero"}, "--input: cannot read /dev/zero: it is a device"},
        {{"--screenshot-at", "soon:a.png"}, "--screenshot-at: expected T:PATH"},
        {{"--screenshot-at", "2:"}, "--screenshot-at: expected T:PATH"},
        {{"--ads", "always"}, "expected ready, none or flaky"},
        {{"--dt", "-1"}, "--dt: expected a frame time"},
        {{"--no-such-option"}, "no-such-option"},
        // An empty path, as from an unset variable in a script, never means the default.
        {{"--prefs", ""}, "--prefs: expected a path, got an empty value"},
        {{"--bundle-cache", ""}, "--bundle-cache: expected a path"},
        {{"--record", ""}, "--record: expected a path"},
        {{"--screenshot", ""}, "--screenshot: expected a path"},
        {{"--scene", ""}, "--scene: expected a path"},
        {{"--input", ""}, "--input: expected a path"},
        {{"--inspect", ""}, "--inspect: expected a path"},
        {{"--inspect="}, "--inspect: expected a path"},
        {{"--pack-server", ""}, "--pack-server: expected an http or https address"},
        {{"--scene", longName.c_str()}, "--scene: cannot use 'aaaaaaaaaa"},
        {{"--prefs", longName.c_str()}, "File name too long"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        // Status 2 is shared by all the cases, so the message is what tells one fault from
        // another.
        EXPECT_EQ(line.exitStatus, 2) << c.says;
        EXPECT_NE(line.message.find(c.says), std::string::npos) << line.message;
    }
}

TEST(CommandLine, TheEdgesOfEachRangeAreAccepted) {
    // The ranges include both ends: a frame time of 0.001 s, sides of 1 and 8192, and zero for the
    // game time and the frame count. The refused neighbours, such as 720x8193, are in the cases
    // above.
    const CommandLine smallest = parse({"--dt", "0.001", "--size", "1x8192", "--seconds", "0", "--frames", "0"});
    ASSERT_FALSE(smallest.exitStatus) << smallest.message;
    EXPECT_EQ(smallest.engine.width, 1);
    EXPECT_EQ(smallest.engine.height, 8192);
    const CommandLine largest = parse({"--dt", "1", "--seconds", "1000000", "--frames", "1000000000"});
    ASSERT_FALSE(largest.exitStatus) << largest.message;
    EXPECT_EQ(largest.frames, 1'000'000'000);
}

// A FIFO given as the script would block the start until something writes to it.
TEST(CommandLine, InputMustBeARegularFile) {
    // The process id keeps test processes running at the same time from sharing a name. A FIFO
    // left by an earlier run is removed first, because mkfifo fails when the name exists.
    const auto fifo = std::filesystem::temp_directory_path() / ("gapshot-input-fifo-" + std::to_string(getpid()));
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const CommandLine line = parse({"--input", fifo.c_str()});
    std::filesystem::remove(fifo);
    EXPECT_EQ(line.exitStatus, 2);
    EXPECT_NE(line.message.find("it is a FIFO"), std::string::npos) << line.message;
}

TEST(CommandLine, TheGamesOwnOptionsShareTheParserAndItsHelp) {
    // The parser writes through the reference while it parses, so the variable has to outlive each
    // call that uses this callback.
    bool autoplay = false;
    const auto addAutoplay = [&autoplay](CLI::App& cli) { cli.add_flag("--autoplay", autoplay, "a built-in player"); };
    EXPECT_FALSE(parse({"--autoplay"}, addAutoplay).exitStatus);
    EXPECT_TRUE(autoplay);
    const CommandLine help = parse({"--help"}, addAutoplay);
    // Asking for help also ends the program, but with the status of success. The message must list
    // the game's option beside the engine's, which shows that both were added before the help was
    // made.
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.message.find("--autoplay"), std::string::npos);
    EXPECT_NE(help.message.find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace gs
