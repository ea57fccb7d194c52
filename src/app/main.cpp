// The gapshot program: reads the command line and runs the engine with the game.
#include <fstream>
#include <iostream>

#include "app/game_setup.h"
#include "platform/app/command_line.h"
#include "platform/app/validate.h"

int main(int argc, char** argv) {
    GameOptions game;
    const gs::CommandLine line = gs::parseCommandLine(argc, argv, [&game](CLI::App& cli) { addGameOptions(cli, game); });
    if (line.exitStatus) {
        (*line.exitStatus == 0 ? std::cout : std::cerr) << line.message;
        return *line.exitStatus;
    }

    gs::Engine engine(line.engine);
    setupGame(engine, game);
    if (line.validate) return gs::validateAssets(engine.world(), std::cout) == 0 ? 0 : 1;

    if (!engine.start(line.scene)) {
        std::cerr << "gapshot: the scene '" << line.scene << "' could not be loaded (see the log)\n";
        return 1;
    }
    engine.run(line.seconds, line.frames);
    if (line.engine.screenshot) engine.saveScreenshot(*line.engine.screenshot);
    finishGame(engine, game);

    if (line.inspect) {
        const std::string document = engine.inspect().dump(2);
        if (line.inspectFile)
            std::ofstream(*line.inspectFile) << document << "\n";
        else
            std::cout << document << "\n";
    }
    return 0;
}
