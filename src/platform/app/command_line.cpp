#include "platform/app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/regular_file.h"

namespace gs {

namespace {

// Bounds that keep a run finite: a frame time the clock can advance by, and
// lengths a run reaches in well under a day of computing.
constexpr double kShortestFrame = 0.001, kLongestFrame = 1.0;
constexpr double kLongestRun = 1e6;  // seconds of game time (11 days)
constexpr long kMostFrames = 1'000'000'000;
constexpr int kLargestSide = 8192;  // of the window or headless screen

// One whole decimal number from 1 to kLargestSide.
std::optional<int> screenSide(std::string_view text) {
    int value = 0;
    // from_chars skips no spaces, takes no plus sign and stops at the first character that does
    // not fit. Comparing end with the end of the text therefore refuses "720px", where value is
    // already 720. A number too big for int is reported in ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 1 || value > kLargestSide)
        return std::nullopt;
    return value;
}

// "WxH" with both sides from 1 to kLargestSide.
bool screenSize(const std::string& text, EngineOptions& options) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // The first x splits the text, so "720x1280x2" leaves "1280x2" for the height and is refused.
    // Both sides are read before either is stored, so options keeps its old size on failure.
    const auto width = screenSide(std::string_view(text).substr(0, x));
    const auto height = screenSide(std::string_view(text).substr(x + 1));
    if (!width || !height) return false;
    options.width = *width;
    options.height = *height;
    return true;
}

// Both ends count as inside; NaN and the infinities are outside.
bool within(double value, double lowest, double highest) {
    return std::isfinite(value) && value >= lowest && value <= highest;
}

// CLI11's range check, refusing nan and infinity as well, with a message that
// says what the option expects ("expected a frame time from 0.001 to 1 s, got nan").
template <class T>
CLI::Validator inRange(T lowest, T highest, std::string expected) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            T value{};
            std::string checked = text;
            const bool finite = CLI::detail::lexical_cast(text, value) && std::isfinite(static_cast<double>(value));
            if (finite && CLI::Range(lowest, highest)(checked).empty()) return {};
            return expected + ", got " + text;
        },
        "");
}

// A path given on the command line: never empty (an unset variable in a
// script would otherwise stand for the default, the player's real store), and
// one the system can look up (not over its length limits, say).
const CLI::Validator kPath(
    [](std::string& text) -> std::string {
        if (text.empty()) return "expected a path, got an empty value";
        std::error_code ec;
        if (std::filesystem::exists(text, ec) || !ec) return {};
        const std::string shown = text.size() > 60 ? text.substr(0, 60) + "..." : text;
        return "cannot use '" + shown + "': " + ec.message();
    },
    "");

const CLI::Validator kScreenSize(
    [](std::string& text) -> std::string {
        EngineOptions scratch;
        return screenSize(text, scratch) ? ""
                                         : "expected WxH with sides from 1 to 8192, for example 720x1280, got '" + text + "'";
    },
    "");

// "KEY=N" or "KEY=TEXT": false for a missing key or a number that is not a whole 32-bit one.
template <class T>
bool splitAssignment(const std::string& text, std::vector<std::pair<std::string, T>>& into) {
    // The first = splits, so "a=b=c" gives key a and text "b=c". "a=" is an empty text in the text
    // form but is refused in the int form, where from_chars finds no digit.
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    if constexpr (std::is_same_v<T, int>) {
        const std::string number = text.substr(eq + 1);
        int value = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (ec != std::errc() || end != number.data() + number.size()) return false;
        into.emplace_back(text.substr(0, eq), value);
    } else {
        into.emplace_back(text.substr(0, eq), text.substr(eq + 1));
    }
    return true;
}

// "T:PATH" pairs, in time order.
bool plannedScreenshots(const std::vector<std::string>& planned, EngineOptions& options, std::string& bad) {
    for (const std::string& p : planned) {
        const size_t colon = p.find(':');
        // strtod: not every standard library reads floating point with from_chars (libc++ 13 does not).
        const std::string number = p.substr(0, colon == std::string::npos ? 0 : colon);
        char* end = nullptr;
        const double time = std::strtod(number.c_str(), &end);
        if (colon == std::string::npos || colon == 0 || colon + 1 == p.size() || end != number.c_str() + number.size() ||
            !within(time, 0.0, kLongestRun)) {
            bad = p;
            return false;
        }
        options.screenshotsAt.emplace_back(time, p.substr(colon + 1));
    }
    std::sort(options.screenshotsAt.begin(), options.screenshotsAt.end());
    return true;
}

// Starts from a new CommandLine, so none of the options read so far reach the caller.
CommandLine refused(std::string message) {
    CommandLine line;
    line.exitStatus = 2;
    line.message = std::move(message) + "\n";
    return line;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv, const std::function<void(CLI::App&)>& addOptions) {
    // Named, so the help reads the same wherever the program was started from.
    CLI::App cli{"Gapshot: slingshot pucks through the gap", "gapshot"};
    CommandLine line;
    EngineOptions& options = line.engine;
    options.headless = false;
    std::string size = "720x1280";
    std::string inspectFile;
    std::vector<std::string> prefInts, prefTexts, screenshotsAt;
    std::string prefsFile, inputFile, recordFile, screenshotFile;

    cli.add_flag("--headless", options.headless, "no window, no audio device, fixed frame time");
    cli.add_option("--scene", line.scene, "start scene: build number, name or file (default 0)")->check(kPath);
    cli.add_option("--prefs", prefsFile, "preference store file")->check(kPath);
    cli.add_option("--seed", options.seed, "seed of the random source");
    cli.add_option("--seconds", line.seconds, "stop after this much game time")
        ->check(inRange(0.0, kLongestRun, fmt::format("expected a game time from 0 to {:.0f} s", kLongestRun)));
    cli.add_option("--frames", line.frames, "stop after this many frames")
        ->check(inRange(0L, kMostFrames, fmt::format("expected a count from 0 to {}", kMostFrames)));
    cli.add_option("--dt", options.frameTime, "frame time of headless runs from 0.001 to 1 (default 1/60)")
        ->check(inRange(kShortestFrame, kLongestFrame, "expected a frame time from 0.001 to 1 s"));
    CLI::Option* sizeOption =
        cli.add_option("--size", size, "window or headless screen size WxH, each side 1 to 8192 (default 720x1280)")
            ->check(kScreenSize);
    cli.add_option("--input", inputFile, "scripted input (JSON lines, a regular file)")->check(kPath)->check(CLI::ExistingFile);
    cli.add_option("--record", recordFile, "record this session's input as a script")->check(kPath);
    CLI::Option* inspect =
        cli.add_option("--inspect", inspectFile, "print (or write to FILE) a JSON document of the game at the end")
            ->expected(0, 1)
            ->check(kPath);
    cli.add_flag("--validate", line.validate, "load every scene and template, print data errors, exit non-zero on any");
    cli.add_option("--screenshot", screenshotFile, "write the last frame as a PNG (also headless)")->check(kPath);
    cli.add_option("--screenshot-at", screenshotsAt, "T:PATH writes the frame at game time T as a PNG (repeatable)");
    cli.add_flag("--dev", options.development, "development environment");
    cli.add_option_function<std::string>(
        "--ads",
        [&options](const std::string& name) {
            const auto fill = adFillNamed(name);
            if (!fill) throw CLI::ValidationError("--ads", "expected ready, none or flaky, got '" + name + "'");
            options.adFill = *fill;
        },
        "adverts: ready (after the load delay, the default), none, or flaky (by turns, seeded by --seed)");
    std::string packServer, bundleCache;
    cli.add_option("--pack-server", packServer, "content packs come from this address (default: the \"bundles\" setting)")
        ->check(CLI::Validator([](std::string& url) { return url.empty() ? "expected an http or https address" : ""; }, ""));
    cli.add_option("--bundle-cache", bundleCache, "downloaded packs go here (default: $XDG_CACHE_HOME/gapshot/bundles)")
        ->check(kPath);
    cli.add_option("--pref-int", prefInts, "KEY=N written to the store before the first scene (repeatable)");
    cli.add_option("--pref-text", prefTexts, "KEY=TEXT written to the store before the first scene (repeatable)");
    if (addOptions) addOptions(cli);

    // CLI11 reads "--inspect ''" as --inspect alone; an empty file name is refused as for the other paths.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--inspect=" || (std::string_view(argv[i]) == "--inspect" && i + 1 < argc && !*argv[i + 1]))
            return refused("--inspect: expected a path, got an empty value");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, err;
        CommandLine stop;
        // Help is a success; every refusal is a usage error, whatever kind CLI11 names it.
        stop.exitStatus = cli.exit(e, out, err) == 0 ? 0 : 2;
        stop.message = out.str() + err.str();
        return stop;
    }

    screenSize(size, options);
    options.sizeAsked = sizeOption->count() > 0;
    if (const std::string why = inputFile.empty() ? "" : notARegularFile(inputFile); !why.empty())
        return refused("--input: cannot read " + inputFile + ": " + why);
    for (const std::string& p : prefInts)
        if (!splitAssignment(p, options.prefInts)) return refused("--pref-int: expected KEY=N, got '" + p + "'");
    for (const std::string& p : prefTexts)
        if (!splitAssignment(p, options.prefTexts)) return refused("--pref-text: expected KEY=TEXT, got '" + p + "'");
    std::string bad;
    if (!plannedScreenshots(screenshotsAt, options, bad)) return refused("--screenshot-at: expected T:PATH, got '" + bad + "'");
    if (!screenshotFile.empty()) options.screenshot = screenshotFile;
    if (!prefsFile.empty()) options.prefsFile = prefsFile;
    if (!inputFile.empty()) options.inputScript = inputFile;
    if (!recordFile.empty()) options.recordFile = recordFile;
    if (!packServer.empty()) options.packServer = packServer;
    if (!bundleCache.empty()) options.bundleCache = bundleCache;
    line.inspect = inspect->count() > 0;
    if (!inspectFile.empty()) line.inspectFile = inspectFile;
    if (line.validate) {
        // Validation runs without a window and leaves the player's store alone.
        options.headless = true;
        options.memoryPrefs = true;
        options.logToStderr = false;
    }
    return line;
}

}  // namespace gs
