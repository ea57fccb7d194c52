// The gapshot program: parses the command line and runs the engine.
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/game_setup.h"
#include "platform/app/engine.h"
#include "platform/app/validate.h"
#include "platform/core/log.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Gapshot: slingshot pucks through the gap"};
    gs::EngineOptions options;
    options.headless = false;
    std::string scene = "0";
    std::optional<double> seconds;
    std::optional<long> frames;
    std::string size = "720x1280";
    std::string inspectFile;
    bool validate = false;
    std::vector<std::string> prefInts, prefTexts;
    std::string prefsFile, inputFile, recordFile, screenshotFile;
    std::vector<std::string> screenshotsAt;

    cli.add_flag("--headless", options.headless, "no window, no audio device, fixed frame time");
    cli.add_option("--scene", scene, "start scene: build number, name or file (default 0)");
    cli.add_option("--prefs", prefsFile, "preference store file");
    cli.add_option("--seed", options.seed, "seed of the random source");
    cli.add_option("--seconds", seconds, "stop after this much game time");
    cli.add_option("--frames", frames, "stop after this many frames");
    cli.add_option("--dt", options.frameTime, "frame time of headless runs (default 1/60)")->check(CLI::PositiveNumber);
    cli.add_option("--size", size, "window or headless screen size WxH (default 720x1280)");
    cli.add_option("--input", inputFile, "scripted input (JSON lines)")->check(CLI::ExistingFile);
    cli.add_option("--record", recordFile, "record this session's input as a script");
    auto* inspect = cli.add_option("--inspect", inspectFile, "print (or write to FILE) a JSON document of the game at the end")
                        ->expected(0, 1);
    cli.add_flag("--validate", validate, "load every scene and template, print data errors, exit non-zero on any");
    cli.add_option("--screenshot", screenshotFile, "write the last frame as a PNG (also headless)");
    cli.add_option("--screenshot-at", screenshotsAt, "T:PATH writes the frame at game time T as a PNG (repeatable)");
    cli.add_flag("--dev", options.development, "development environment");
    cli.add_option_function<std::string>(
        "--ads",
        [&options](const std::string& name) {
            const auto fill = gs::adFillNamed(name);
            if (!fill) throw CLI::ValidationError("--ads", "expected ready, none or flaky, got '" + name + "'");
            options.adFill = *fill;
        },
        "adverts: ready (after the load delay, the default), none, or flaky (by turns, seeded by --seed)");
    cli.add_option("--pref-int", prefInts, "KEY=N written to the store before the first scene (repeatable)");
    cli.add_option("--pref-text", prefTexts, "KEY=TEXT written to the store before the first scene (repeatable)");
    GameOptions game;
    addGameOptions(cli, game);
    CLI11_PARSE(cli, argc, argv);

    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 || options.height <= 0) {
        std::cerr << "--size: expected WxH, for example 720x1280\n";
        return 2;
    }
    for (const auto& p : prefInts)
        if (!splitAssignment(p, options.prefInts)) {
            std::cerr << "--pref-int: expected KEY=N, got '" << p << "'\n";
            return 2;
        }
    for (const auto& p : prefTexts)
        if (!splitAssignment(p, options.prefTexts)) {
            std::cerr << "--pref-text: expected KEY=TEXT, got '" << p << "'\n";
            return 2;
        }
    for (const std::string& planned : screenshotsAt) {
        const size_t colon = planned.find(':');
        try {
            if (colon == std::string::npos || colon + 1 == planned.size()) throw std::invalid_argument(planned);
            options.screenshotsAt.emplace_back(std::stod(planned.substr(0, colon)), planned.substr(colon + 1));
        } catch (const std::exception&) {
            std::cerr << "--screenshot-at: expected T:PATH, got '" << planned << "'\n";
            return 2;
        }
    }
    std::sort(options.screenshotsAt.begin(), options.screenshotsAt.end());
    if (!screenshotFile.empty()) options.screenshot = screenshotFile;
    if (!prefsFile.empty()) options.prefsFile = prefsFile;
    if (!inputFile.empty()) options.inputScript = inputFile;
    if (!recordFile.empty()) options.recordFile = recordFile;
    if (validate) {
        options.headless = true;
        options.memoryPrefs = true;
        options.logToStderr = false;
    }

    gs::Engine engine(options);
    setupGame(engine, game);
    if (validate) return gs::validateAssets(engine.world(), std::cout) == 0 ? 0 : 1;

    if (!engine.start(scene)) {
        std::cerr << "gapshot: the scene '" << scene << "' could not be loaded (see the log)\n";
        return 1;
    }
    engine.run(seconds, frames);
    if (options.screenshot) engine.saveScreenshot(*options.screenshot);
    finishGame(engine, game);

    if (*inspect) {
        const std::string document = engine.inspect().dump(2);
        if (inspectFile.empty()) {
            std::cout << document << "\n";
        } else {
            std::ofstream(inspectFile) << document << "\n";
        }
    }
    return 0;
}
