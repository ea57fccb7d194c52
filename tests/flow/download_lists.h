#pragma once
#include <string>
#include <vector>

#include "flow/load_asset_bundles.h"
#include "support/test_game.h"
#include "support/wait.h"

namespace gs::test {

// Whether a download list has finished, or stopped at an entry whose download is through.
inline bool listSettled(const LoadAssetBundles& list) {
    const size_t i = static_cast<size_t>(list.indexOfDownloadableFiles);
    return i >= list.assetBundleData.size() || (list.assetBundleData[i].www && list.assetBundleData[i].www->isDone());
}

// Runs frames (downloads take real time) until the lists on these objects have
// settled for two frames running, as a finished download is taken up a frame
// later; false after ten seconds.
inline bool runUntilListsSettle(TestGame& game, const std::vector<std::string>& lists) {
    int settledFrames = 0;
    return waitUntil([&] {
        game.frames(1);
        bool all = true;
        for (const std::string& path : lists) all = all && listSettled(game.component<LoadAssetBundles>(path));
        settledFrames = all ? settledFrames + 1 : 0;
        return settledFrames >= 2;
    });
}

}  // namespace gs::test
