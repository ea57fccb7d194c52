#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/pack_manifest.h"
#include "platform/data/template.h"

namespace gs {

// An opened content pack, from the folder it was unpacked into. Opening reads
// the manifest and every template and scene it lists, so a pack that opens is
// whole. Templates load by name; closing stops further loads, while the
// copies already made stay as they are. The paths in its data lead through
// `assets`, an Assets of the pack's folder over the game's.
class AssetBundle {
public:
    // nullptr, with the reason in `error`, when the pack is refused.
    // `label` names the pack in errors until its manifest gives its name.
    static std::shared_ptr<AssetBundle> open(const std::filesystem::path& folder, const std::string& label,
                                             Assets& assets, std::string& error);
    ~AssetBundle();

    const std::string& name() const { return manifest_.name; }
    // The scenes it carries, as its manifest lists them ("scenes/bonus_arena.json").
    const std::vector<std::string>& scenePaths() const { return manifest_.scenes; }
    std::vector<std::string> templateNames() const;
    // The template of that name ("showcase_table"); empty when closed or absent.
    Template loadTemplate(const std::string& name) const;
    // The scene document of that name or path; null when closed or absent.
    const Json* scene(const std::string& nameOrPath) const;

    bool isOpen() const { return open_; }
    void close();

    // "pack showcase: templates/table.json", the file label of its errors.
    std::string labelOf(const std::string& file) const;
    Assets& assets() const { return assets_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    AssetBundle(std::filesystem::path folder, Assets& assets) : folder_(std::move(folder)), assets_(assets) {}
    std::filesystem::path folder_;
    Assets& assets_;
    PackManifest manifest_;
    std::map<std::string, Template> templates_;  // by name
    std::map<std::string, Json> scenes_;         // by path
    bool open_ = true;
};

}  // namespace gs
