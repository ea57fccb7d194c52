/*
 * Takes scene and template data from file or text to objects in the world. Reading throws a
 * DataError, while building collects errors in a LoadResult; loadSceneFile() turns the first kind
 * into the second. Both kinds of build go through buildAll(), which makes a load all or nothing.
 */
#include "platform/data/scene_loader.h"

#include "platform/core/regular_file.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/data_version.h"
#include "platform/data/json_text.h"
#include "platform/data/scene_builder.h"

namespace gs {

Json readDataFile(const std::filesystem::path& file, const std::string& label) {
    std::string text;
    std::string problem;
    if (!readRegularFile(file, kMostDataFileBytes, text, problem)) throw DataError(label, "", "", problem);
    return parseDataText(text, label);
}

Json parseDataText(std::string_view text, const std::string& label) {
    std::string problem;
    // The limits apply before upToDate() or a builder walks the document.
    std::optional<Json> document = parseJsonText(text, kDataLimits, problem);
    if (!document) throw DataError(label, "", "", problem);
    return upToDate(std::move(*document), label);
}

namespace {

// Builds under a batch; on any error everything built is destroyed again
// before it wakes. It is freed with the frame's other destroyed objects, as a
// load may happen in the middle of a frame (a component copying a template).
template <class BuildFn>
LoadResult buildAll(World& world, Assets* assets, BuildFn&& buildFn) {
    LoadResult result;
    SceneBuilder builder(world, assets ? *assets : assetsOf(world));
    IdScope scope;
    // The batch must stay open until the errors are known, or components of a broken load would
    // wake.
    world.beginBatch();
    buildFn(builder, scope, result.roots);
    // After the last root, so references between roots work in either direction; its failures
    // count in the check below.
    builder.resolveReferences();
    result.errors = std::move(builder.errors());
    if (!result.ok()) {
        // Only the top objects are listed; the rest of the load hangs below them.
        for (GameObject* root : result.roots) world.destroy(root);
        result.roots.clear();
    }
    world.endBatch();
    return result;
}

}  // namespace

LoadResult buildScene(World& world, const Json& document, const std::string& label, Assets* assets) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        LoadResult result;
        result.errors.emplace_back(label, "", "objects", "a scene needs a list \"objects\"");
        return result;
    }
    return buildAll(world, assets, [&](SceneBuilder& builder, IdScope& scope, std::vector<GameObject*>& roots) {
        // A null root has already left its error in the builder, so the load fails as a whole.
        for (const Json& node : document["objects"])
            if (GameObject* o = builder.build(node, nullptr, scope, label)) roots.push_back(o);
    });
}

LoadResult loadSceneFile(World& world, const std::filesystem::path& file, const std::string& label) {
    try {
        return buildScene(world, readDataFile(file, label), label);
    } catch (const DataError& e) {
        LoadResult result;
        result.errors.push_back(e);
        return result;
    }
}

LoadResult buildObjectTree(World& world, const Json& root, const std::string& label, GameObject* parent,
                           Assets* assets) {
    return buildAll(world, assets, [&](SceneBuilder& builder, IdScope& scope, std::vector<GameObject*>& roots) {
        // Passing the label as the template's path keeps the tree from placing its own file again.
        if (GameObject* o = builder.buildTemplateRoot(root, parent, scope, label)) roots.push_back(o);
    });
}

}  // namespace gs
