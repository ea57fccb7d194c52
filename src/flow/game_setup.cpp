/*
 * Adds the command-line options, prepares the engine and, after the run, reports the match. The
 * same GameOptions must pass through the functions in that order, as parsing fills what
 * setupGame() and finishGame() read.
 */
#include "flow/game_setup.h"

#include <iostream>

#include "match/autoplayer.h"
#include "match/manager.h"
#include "platform/app/standard_systems.h"
#include "platform/core/log.h"

void addGameOptions(CLI::App& cli, GameOptions& options) {
    cli.add_flag("--autoplay", options.autoplay, "a built-in player takes the near side");
    cli.add_flag("--demo-report", options.demoReport, "print the course and result of the match at the end");
}

void setupGame(gs::Engine& engine, const GameOptions& options) {
    gs::installStandardSystems(engine);
    if (options.autoplay) {
        gs::GameObject* player = engine.world().createObject("Autoplayer");
        player->addComponent<Autoplayer>();
        engine.world().keepAcrossScenes(player);
    }
}

void finishGame(gs::Engine& engine, const GameOptions& options) {
    if (!options.demoReport) return;
    // Keeps the lines that start with the tag; substr(10) drops its nine characters and the one
    // after, so "AUTOPLAY: shot" prints "shot".
    for (const gs::log::Line& line : gs::log::lines())
        if (line.text.rfind("AUTOPLAY:", 0) == 0) std::cout << line.text.substr(10) << "\n";
    const Manager* manager = Manager::instance.get();
    if (!manager) {
        std::cout << "no match is running\n";
        return;
    }
    // The first true test decides: time over comes before the score, and enough points count as
    // won even when gameOver is set.
    const char* result = manager->timeOver                                     ? "time over"
                         : manager->currentScorePlayer >= manager->requriedToWin ? "you won"
                         : manager->gameOver                                     ? "you lost"
                                                                                 : "still playing";
    std::cout << "result: " << result << ", you " << manager->currentScorePlayer << " : " << manager->currentEnemyScore
              << " opponent, " << static_cast<int>(manager->time) << " s left\n";
}
