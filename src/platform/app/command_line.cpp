#include "platform/app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

namespace gs {

namespace {

// "KEY=N" or "KEY=TEXT": false for a missing key or a number that is not a whole 32-bit one.
template <class T>
bool splitAssignment(const std::string& text, std::vector<std::pair<std::string, T>>& into) {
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
        double time = 0.0;
        const auto [end, ec] = std::from_chars(p.data(), p.data() + (colon == std::string::npos ? 0 : colon), time);
        if (colon == std::string::npos || colon == 0 || colon + 1 == p.size() || ec != std::errc() ||
            end != p.data() + colon) {
            bad = p;
            return false;
        }
        options.screenshotsAt.emplace_back(time, p.substr(colon + 1));
    }
    std::sort(options.screenshotsAt.begin(), options.screenshotsAt.end());
    return true;
}

CommandLine refused(std::string message) {
    CommandLine line;
    line.exitStatus = 2;
    line.message = std::move(message) + "\n";
    return line;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv, const std::function<void(CLI::App&)>& addOptions) {
    CLI::App cli{"Gapshot: slingshot pucks through the gap"};
    CommandLine line;
    EngineOptions& options = line.engine;
    options.headless = false;
    std::string size = "720x1280";
    std::string inspectFile;
    std::vector<std::string> prefInts, prefTexts, screenshotsAt;
    std::string prefsFile, inputFile, recordFile, screenshotFile;

    cli.add_flag("--headless", options.headless, "no window, no audio device, fixed frame time");
    cli.add_option("--scene", line.scene, "start scene: build number, name or file (default 0)");
    cli.add_option("--prefs", prefsFile, "preference store file");
    cli.add_option("--seed", options.seed, "seed of the random source");
    cli.add_option("--seconds", line.seconds, "stop after this much game time");
    cli.add_option("--frames", line.frames, "stop after this many frames");
    cli.add_option("--dt", options.frameTime, "frame time of headless runs (default 1/60)")->check(CLI::PositiveNumber);
    cli.add_option("--size", size, "window or headless screen size WxH (default 720x1280)");
    cli.add_option("--input", inputFile, "scripted input (JSON lines)")->check(CLI::ExistingFile);
    cli.add_option("--record", recordFile, "record this session's input as a script");
    CLI::Option* inspect =
        cli.add_option("--inspect", inspectFile, "print (or write to FILE) a JSON document of the game at the end")->expected(0, 1);
    cli.add_flag("--validate", line.validate, "load every scene and template, print data errors, exit non-zero on any");
    cli.add_option("--screenshot", screenshotFile, "write the last frame as a PNG (also headless)");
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
    cli.add_option("--pack-server", packServer, "content packs come from this address (default: the \"bundles\" setting)");
    cli.add_option("--bundle-cache", bundleCache, "downloaded packs go here (default: $XDG_CACHE_HOME/gapshot/bundles)");
    cli.add_option("--pref-int", prefInts, "KEY=N written to the store before the first scene (repeatable)");
    cli.add_option("--pref-text", prefTexts, "KEY=TEXT written to the store before the first scene (repeatable)");
    if (addOptions) addOptions(cli);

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

    char rest = 0;
    if (std::sscanf(size.c_str(), "%dx%d%c", &options.width, &options.height, &rest) != 2 || options.width <= 0 ||
        options.height <= 0)
        return refused("--size: expected WxH, for example 720x1280, got '" + size + "'");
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
