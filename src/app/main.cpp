// The gapshot program: reads the command line and runs the engine with the game.
#include <iostream>

#include "app/game_setup.h"
#include "platform/app/command_line.h"
#include "platform/app/report_writer.h"
#include "platform/app/validate.h"
#include "platform/data/object_report.h"

int main(int argc, char** argv) {
    GameOptions game;
    // The parser writes straight into game through the captured reference, so game is declared
    // first and is filled once this call returns.
    const gs::CommandLine line = gs::parseCommandLine(argc, argv, [&game](CLI::App& cli) { addGameOptions(cli, game); });
    if (line.exitStatus) {
        (*line.exitStatus == 0 ? std::cout : std::cerr) << line.message;
        return *line.exitStatus;
    }

    gs::Engine engine(line.engine);
    // Comes before both the validation and the first scene, so the standard systems are installed
    // in either case.
    setupGame(engine, game);
    if (line.validate) return gs::validateAssets(engine.world(), std::cout) == 0 ? 0 : 1;

    if (!engine.start(line.scene)) {
        std::cerr << "gapshot: the scene '" << line.scene << "' could not be loaded (see the log)\n";
        return 1;
    }
    engine.run(line.seconds, line.frames);
    if (line.engine.screenshot) engine.saveScreenshot(*line.engine.screenshot);
    finishGame(engine, game);

    std::string problem;
    // The state is inspected after the run and the reports, so the text shows how the engine
    // ended. A failed write makes the exit status 1.
    if (line.inspect && !gs::writeInspect(gs::inspectText(engine.inspect()), line.inspectFile, std::cout, problem)) {
        std::cerr << "gapshot: " << problem << "\n";
        return 1;
    }
    return 0;
}
