/*
 * Adds the game's own options to the command line and sets up, around the engine, what they ask
 * for. The parsed GameOptions decide whether setupGame goes on to addAutoplayers, which puts the
 * built-in players on one object that outlives scene changes. The model's name also goes into the
 * input recording, so a replay can bring the same players back without the flag. finishGame prints
 * its report from the world as the run left it.
 */
#include "app/game_setup.h"

#include <iostream>

#include "app/match_chain.h"
#include "controls/two_player_autoplayer.h"
#include "match/autoplayer.h"
#include "match/player_model.h"
#include "platform/app/standard_systems.h"
#include "platform/input/input_system.h"

void addGameOptions(CLI::App& cli, GameOptions& options) {
    CLI::Option* autoplay =
        cli.add_flag("--autoplay", options.autoplay, "built-in players: the near side of the arcade, both sides of the two-player table");
    cli.add_option("--model", options.model, "with --autoplay: how the built-in players play: novice, average (default) or expert")
        ->check(CLI::IsMember(playerModelNames()))
        ->needs(autoplay);
    cli.add_flag("--demo-report", options.demoReport, "print the course and result of the match at the end");
    cli.add_option("--matches", options.matches,
                   "with --autoplay: play N arcade matches in a row through the menu, print a line (result, "
                   "progress, memory) after each, then stop")
        ->check(CLI::Range(1, 1000000))
        // Without the built-in player nobody plays them, and a headless run would never end.
        ->needs(autoplay);
}

void setupGame(gs::Engine& engine, const GameOptions& options) {
    // Comes first, because the input system looked up below has to be installed before it can be
    // found.
    gs::installStandardSystems(engine);
    // A replay of a run with built-in players has them watch again: they decide
    // as they did, and the recording brings their input.
    const gs::Json* recorded = engine.replaying() ? engine.recordedSetting("model") : nullptr;
    if (!options.autoplay && !(recorded && recorded->is_string())) return;
    const std::string model = options.autoplay ? options.model : recorded->get<std::string>();
    if (options.autoplay)
        if (gs::InputSystem* input = engine.system<gs::InputSystem>()) input->recordLine(gs::Json{{"model", model}});
    // In a replay without --autoplay, matches is still 0, since --matches needs that flag, so no
    // MatchChain is added.
    addAutoplayers(engine, model, options.matches);
}

void addAutoplayers(gs::Engine& engine, const std::string& model, int matches) {
    gs::GameObject* player = engine.world().createObject("Autoplayer");
    Autoplayer* arcade = player->addComponent<Autoplayer>();
    arcade->model = model;
    // Both players draw from the run's seed, so their choices follow from it.
    arcade->choices.seed(engine.options().seed);
    TwoPlayerAutoplayer* twoPlayer = player->addComponent<TwoPlayerAutoplayer>();
    twoPlayer->model = model;
    twoPlayer->choices.seed(engine.options().seed);
    if (matches > 0) {
        MatchChain* chain = player->addComponent<MatchChain>();
        chain->matches = matches;
        chain->report = &std::cout;
    }
    // MatchChain counts its matches across arcade and menu scenes, so its object must survive each
    // load.
    engine.world().keepAcrossScenes(player);
}

void finishGame(gs::Engine& engine, const GameOptions& options) {
    // The demo report is written only when writeTwoPlayerReport returns false.
    if (options.demoReport && !writeTwoPlayerReport(std::cout, engine.world())) writeDemoReport(std::cout, engine.world());
}
