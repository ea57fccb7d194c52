// The gapshot program: reads the command line and runs the engine with the game.
#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <typeinfo>

#include "app/game_setup.h"
#include "platform/app/command_line.h"
#include "platform/app/report_writer.h"
#include "platform/app/validate.h"
#include "platform/core/log.h"
#include "platform/data/data_folder.h"
#include "platform/data/object_report.h"
#include "platform/render/window_system.h"

namespace {

// The exception's type as the source names it ("std::filesystem::filesystem_error").
std::string typeName(const std::exception& e) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : typeid(e).name();
    std::free(name);
    return text;
}

int run(const gs::CommandLine& line, GameOptions& game) {
    gs::Engine engine(line.engine);
    engine.log().info("DATA: the game's data comes from {}", line.engine.assetsRoot->string());
    try {
        setupGame(engine, game);
        if (line.validate) return gs::validateAssets(engine.world(), std::cout) == 0 ? 0 : 1;
        // A windowed run with no end and no window to show would go on unseen until killed.
        const gs::WindowSystem* window = engine.system<gs::WindowSystem>();
        if (!line.engine.headless && !line.seconds && !line.frames && !line.engine.inputScript && !(window && window->hasWindow())) {
            std::cerr << "gapshot: no display to open the window on; start it from a desktop session, or give --headless\n";
            return 1;
        }

        if (!engine.start(line.scene)) {
            std::cerr << "gapshot: the scene '" << line.scene << "' could not be loaded (see the log)\n";
            return 1;
        }
        engine.run(line.seconds, line.frames);
        const bool shot = !line.engine.screenshot || engine.saveScreenshot(*line.engine.screenshot);
        finishGame(engine, game);
        if (!shot) {
            std::cerr << "gapshot: the screenshot " << line.engine.screenshot->string() << " could not be written (see the log)\n";
            return 1;
        }

        std::string problem;
        if (line.inspect && !gs::writeInspect(gs::inspectText(engine.inspect()), line.inspectFile, std::cout, problem)) {
            std::cerr << "gapshot: " << problem << "\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        // Into the run's log file too, while the engine that keeps it lives.
        engine.log().error("CORE: the run stopped on an unexpected {}: {}", typeName(e), e.what());
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions game;
    gs::CommandLine line = gs::parseCommandLine(argc, argv, [&game](CLI::App& cli) {
        addGameOptions(cli, game);
        cli.set_version_flag("--version", "gapshot " GAPSHOT_VERSION);
    });
    if (line.exitStatus) {
        (*line.exitStatus == 0 ? std::cout : std::cerr) << line.message;
        return *line.exitStatus;
    }
    // Without its data the game could only show an empty window: say where it looked instead.
    const gs::DataFolderSearch data = gs::findDataFolder();
    if (!data.found()) {
        std::cerr << "gapshot: " << data.problem() << "\n";
        return 1;
    }
    line.engine.assetsRoot = data.folder;
    try {
        return run(line, game);
    } catch (const std::exception& e) {
        std::cerr << "gapshot: stopped on an unexpected " << typeName(e) << ": " << e.what() << "\n";
    } catch (...) {
        std::cerr << "gapshot: stopped on an unexpected exception of unknown type\n";
    }
    return 70;  // EX_SOFTWARE: an internal fault, not a refused option (2) or a failed run (1)
}
