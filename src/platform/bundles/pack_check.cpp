/*
 * Proves a pack's data by building it: each template and scene is constructed in a throwaway world
 * and the errors from loading are gathered instead of stopping at the first. The folder variant
 * first opens the bundle with assets layered over the shipped ones, then turns the same errors
 * into text.
 */
#include "platform/bundles/pack_check.h"

#include "platform/bundles/asset_bundle.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/scene_loader.h"

namespace gs {

std::vector<DataError> checkPackData(const AssetBundle& bundle) {
    World scratch;
    std::vector<DataError> errors;
    auto keep = [&](LoadResult result) {
        errors.insert(errors.end(), result.errors.begin(), result.errors.end());
        for (GameObject* root : result.roots) scratch.destroy(root);
    };
    // Held in a batch throughout, so nothing built here ever wakes.
    scratch.beginBatch();
    for (const std::string& name : bundle.templateNames()) {
        const Template original = bundle.loadTemplate(name);
        keep(buildObjectTree(scratch, original.asset()->root, original.label(), nullptr, original.asset()->assets));
    }
    for (const std::string& path : bundle.scenePaths())
        keep(buildScene(scratch, *bundle.scene(path), bundle.labelOf(path), &bundle.assets()));
    // Clears the built roots while the batch is still open, so ending it finds none of them left
    // to wake.
    scratch.flushDestroyed();
    scratch.endBatch();
    return errors;
}

std::vector<std::string> checkPackFolder(const std::filesystem::path& folder, const std::string& label, Assets& shipped,
                                         std::string* name) {
    World scratch;
    Assets assets(scratch, folder, shipped, "pack");
    std::string error;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::open(folder, label, assets, error);
    // A bundle that does not open yields this one problem and leaves name untouched.
    if (!bundle) return {error};
    if (name) *name = bundle->name();
    std::vector<std::string> problems;
    for (const DataError& e : checkPackData(*bundle)) problems.push_back(e.what());
    return problems;
}

}  // namespace gs
