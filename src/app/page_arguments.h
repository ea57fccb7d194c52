#pragma once
#include <string>
#include <vector>

#include "platform/app/command_line.h"

// The browser page's run of the game, from the arguments its script passes
// (src/app/web/page.js): "--page-NAME VALUE" for each query parameter (seed,
// scene, ads, store, fresh), "--input FILE" for a scripted input it fetched,
// "--pack-server URL" for the page's own origin, and "--page-store-refused
// REASON" when the browser refused its storage.
// A bad value is a problem, and the run goes on with that setting's default.
struct PageRun {
    gs::CommandLine line;
    bool freshStore = false;  // empty the store before the first scene
    std::string storeRefused;  // why the store lives in memory, or empty
    std::vector<std::string> problems;  // one line each
};

// `storeFolder` holds the lasting stores, one file each ("default" without a store parameter).
PageRun readPageArguments(const std::vector<std::string>& arguments, const std::string& storeFolder);
