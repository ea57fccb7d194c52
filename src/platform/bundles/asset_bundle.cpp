/*
 * Opens a content pack in one pass and then serves its templates and scenes from memory. open
 * reads the manifest first, since it names the pack and lists the files, then loads each template
 * and scene document into a map. A missing file or bad document throws a DataError, which open
 * turns into a null result and a message, so no half-read pack reaches a caller. After close,
 * loadTemplate and scene find nothing.
 */
#include "platform/bundles/asset_bundle.h"

#include "platform/data/assets.h"
#include "platform/data/scene_loader.h"

namespace gs {

namespace {

// A file the pack lists must be the pack's own, not a shipped one of the same path.
void requireFile(const std::filesystem::path& folder, const std::string& file, const std::string& label) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder / file, ec))
        throw DataError(label, "", "", "the pack has no file '" + file + "'");
}

Json readJson(const std::filesystem::path& folder, const std::string& file, const std::string& label) {
    requireFile(folder, file, label);
    return readDataFile(folder / file, label);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::open(const std::filesystem::path& folder, const std::string& label,
                                               Assets& assets, std::string& error) {
    // The constructor is private, so make_shared cannot be used here.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(folder, assets));
    try {
        assets.setLabel("pack " + label);
        const std::string manifestLabel = assets.labelOf(PackManifest::kFile);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(folder / PackManifest::kFile, ec))
            throw DataError(manifestLabel, "", "", "the pack has no manifest");
        bundle->manifest_ = PackManifest::parse(readJson(folder, PackManifest::kFile, manifestLabel), manifestLabel);
        assets.setLabel("pack " + bundle->manifest_.name);
        for (const std::string& path : bundle->manifest_.templates) {
            requireFile(folder, path, assets.labelOf(path));
            // Two paths with the same item name share one entry, and the later one in the manifest
            // wins.
            bundle->templates_[packItemName(path)] = Template::load(assets, path);
        }
        for (const std::string& path : bundle->manifest_.scenes) {
            const std::string where = assets.labelOf(path);
            Json document = readJson(folder, path, where);
            // Only the outer shape is tested; the objects in the list are not built here.
            if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
                throw DataError(where, "", "objects", "a scene needs a list \"objects\"");
            bundle->scenes_[path] = std::move(document);
        }
    } catch (const DataError& e) {
        error = e.what();
        return nullptr;
    }
    return bundle;
}

AssetBundle::~AssetBundle() = default;

std::string AssetBundle::labelOf(const std::string& file) const { return assets_.labelOf(file); }

std::vector<std::string> AssetBundle::templateNames() const {
    std::vector<std::string> names;
    // The map gives the names in sorted order, and they are listed even after close.
    for (const auto& [name, original] : templates_) names.push_back(name);
    return names;
}

Template AssetBundle::loadTemplate(const std::string& name) const {
    if (!open_) return {};
    auto it = templates_.find(name);
    return it == templates_.end() ? Template() : it->second;
}

const Json* AssetBundle::scene(const std::string& nameOrPath) const {
    if (!open_) return nullptr;
    // Scenes are tried in path order, so the first match wins when two share an item name. The
    // pointer leads into this bundle and must not outlive it.
    for (const auto& [path, document] : scenes_)
        if (path == nameOrPath || packItemName(path) == nameOrPath) return &document;
    return nullptr;
}

// The maps are kept, so a scene pointer handed out earlier stays valid.
void AssetBundle::close() { open_ = false; }

}  // namespace gs
