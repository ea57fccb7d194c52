#include "flow/game_setup.h"

#include "platform/app/standard_systems.h"

void addGameOptions(CLI::App& cli, GameOptions& options) {
    cli.add_flag("--autoplay", options.autoplay, "a built-in player takes the near side");
    cli.add_flag("--demo-report", options.demoReport, "print the course and result of the match");
}

void setupGame(gs::Engine& engine, const GameOptions& options) { gs::installStandardSystems(engine); }

void finishGame(gs::Engine& engine, const GameOptions& options) {}
