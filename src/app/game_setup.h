#pragma once
#include <string>

#include <CLI/CLI.hpp>

#include "platform/app/engine.h"

// The game's own command-line options and its set-up around the engine.
struct GameOptions {
    bool autoplay = false;
    std::string model = "average";  // the built-in players' model (match/player_model.h)
    bool demoReport = false;
    int matches = 0;  // with the built-in player: this many arcade matches in a row, then stop
};

void addGameOptions(CLI::App& cli, GameOptions& options);
// Installs the engine's services for this run (window or headless) and the game's helpers.
void setupGame(gs::Engine& engine, const GameOptions& options);
// The built-in players of `model` (and with `matches`, the chain of that many matches), kept across scenes.
void addAutoplayers(gs::Engine& engine, const std::string& model, int matches = 0);
// After the last frame: reports of the run (the headless demo's summary).
void finishGame(gs::Engine& engine, const GameOptions& options);
