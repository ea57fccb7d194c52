#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/app/engine.h"

namespace gs {

// What one run of the program is asked to do: the engine's options and the
// run around them.
struct CommandLine {
    EngineOptions engine;
    std::string scene = "0";  // build number, name or file
    std::optional<double> seconds;
    std::optional<long> frames;
    bool validate = false;
    bool inspect = false;                              // print (or write) the --inspect document at the end
    std::optional<std::filesystem::path> inspectFile;  // where; stdout without one

    // Set when the program stops at once: 0 after --help, 2 for a refused
    // option; `message` is what to print (the help to stdout, a refusal to stderr).
    std::optional<int> exitStatus;
    std::string message;
};

// Reads the arguments (argv[0] is the program). `addOptions` adds the game's
// own options to the same parser, so --help lists them too.
CommandLine parseCommandLine(int argc, const char* const* argv, const std::function<void(CLI::App&)>& addOptions = {});

}  // namespace gs
