#include "platform/bundles/asset_bundle.h"

#include <fstream>
#include <sstream>

#include "platform/data/data_version.h"

namespace gs {

namespace {

Json readJson(const std::filesystem::path& folder, const std::string& file, const std::string& label) {
    std::ifstream in(folder / file, std::ios::binary);
    if (!in) throw DataError(label, "", "", "the pack has no file '" + file + "'");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        throw DataError(label, "", "", std::string("bad JSON: ") + e.what());
    }
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::open(const std::filesystem::path& folder, const std::string& label,
                                               std::string& error) {
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->folder_ = folder;
    try {
        const std::string manifestLabel = "pack " + label + ": " + PackManifest::kFile;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(folder / PackManifest::kFile, ec))
            throw DataError(manifestLabel, "", "", "the pack has no manifest");
        bundle->manifest_ = PackManifest::parse(readJson(folder, PackManifest::kFile, manifestLabel), manifestLabel);
        for (const std::string& path : bundle->manifest_.templates) {
            const std::string where = bundle->labelOf(path);
            Json document = upToDate(readJson(folder, path, where), where);
            if (!document.is_object() || !document.contains("root") || !document["root"].is_object())
                throw DataError(where, "", "root", "a template needs one object \"root\"");
            bundle->templates_[packItemName(path)] =
                Template(std::make_shared<TemplateAsset>(TemplateAsset{where, std::move(document["root"])}));
        }
        for (const std::string& path : bundle->manifest_.scenes) {
            const std::string where = bundle->labelOf(path);
            Json document = upToDate(readJson(folder, path, where), where);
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

std::string AssetBundle::labelOf(const std::string& file) const { return "pack " + manifest_.name + ": " + file; }

std::vector<std::string> AssetBundle::templateNames() const {
    std::vector<std::string> names;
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
    for (const auto& [path, document] : scenes_)
        if (path == nameOrPath || packItemName(path) == nameOrPath) return &document;
    return nullptr;
}

void AssetBundle::close() { open_ = false; }

}  // namespace gs
