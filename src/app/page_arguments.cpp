/*
 * Turns a page's name and value pairs into a command line for the program, keeping what is usable
 * and listing what is not. Options meant for the parser are gathered in one list, which is parsed
 * as a whole at the end, while the store's settings are handled here. A refused value adds a line
 * to the run's problems and the loop goes on, so the caller gets a run to start in either case.
 */
#include "app/page_arguments.h"

#include <algorithm>
#include <cctype>

namespace {

// A parameter the command line reads as it stands: its value is checked by
// the same parser, alone, so one bad parameter leaves the others be.
bool commandLineAccepts(const std::string& option, const std::string& value, std::string& problem) {
    const char* argv[] = {"gapshot", option.c_str(), value.c_str()};
    const gs::CommandLine alone = gs::parseCommandLine(3, argv);
    if (!alone.exitStatus) return true;
    // Only the message's first line is kept; without a line break, find gives npos and substr
    // returns it whole.
    problem = alone.message.substr(0, alone.message.find('\n'));
    return false;
}

// The name becomes part of a path, so '/' and '.' are refused and it stays one file name inside
// the store folder.
bool storeName(const std::string& name) {
    return !name.empty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

PageRun readPageArguments(const std::vector<std::string>& arguments, const std::string& storeFolder) {
    PageRun run;
    std::vector<std::string> accepted{"gapshot"};
    std::string store = "default";
    // Steps by pairs: of five arguments, two pairs are read and the fifth is ignored.
    for (size_t i = 0; i + 1 < arguments.size(); i += 2) {
        const std::string& option = arguments[i];
        const std::string& value = arguments[i + 1];
        const std::string name = option.rfind("--page-", 0) == 0 ? option.substr(7) : "";
        std::string problem;
        if (name == "seed" || name == "scene" || name == "ads") {
            if (commandLineAccepts("--" + name, value, problem)) accepted.insert(accepted.end(), {"--" + name, value});
        } else if (name == "store") {
            if (storeName(value))
                store = value;
            else
                problem = "store: expected a name of letters, digits, - and _ (at most 64), got '" + value + "'";
        } else if (name == "fresh") {
            if (value == "1" || value == "0")
                run.freshStore = value == "1";
            else
                problem = "fresh: expected 1 (empty the store first) or 0, got '" + value + "'";
        } else if (name == "store-refused") {
            run.storeRefused = value;
        } else if (option == "--input" || option == "--pack-server") {
            accepted.insert(accepted.end(), {option, value});
        } else {
            problem = "unknown argument '" + option + "'";
        }
        if (!problem.empty()) run.problems.push_back(problem + "; left at its default");
    }
    if (run.storeRefused.empty()) accepted.insert(accepted.end(), {"--prefs", storeFolder + "/" + store + ".db"});
    // These pointers refer into accepted, which must not grow from here on.
    std::vector<const char*> argv;
    for (const std::string& a : accepted) argv.push_back(a.c_str());
    run.line = gs::parseCommandLine(static_cast<int>(argv.size()), argv.data());
    // Input and pack-server values were not tried alone, so the joint parse can still be refused;
    // then all gathered options are dropped.
    if (run.line.exitStatus) {
        run.problems.push_back(run.line.message.substr(0, run.line.message.find('\n')));
        const char* bare[] = {"gapshot"};
        run.line = gs::parseCommandLine(1, bare);
    }
    // Set after the fallback, so it holds for the bare line too.
    run.line.engine.memoryPrefs = !run.storeRefused.empty();
    return run;
}
