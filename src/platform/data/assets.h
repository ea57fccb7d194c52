#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/data/picture_limits.h"

namespace gs {

class Log;
class World;

// The assets folder of one world and every asset loaded from it, each kind
// cached by the path data names it with ("sprites/puck_00.png"). Two engines
// in one process, each with its own folder, never see each other's assets.
//
// A content pack's folder is an Assets of its own over the world's: a path
// leads into the pack when the pack holds that file, else to the world's
// folder, so pack data can use the game's shipped pictures and templates.
class Assets {
public:
    explicit Assets(World& world);
    // A folder whose missing files are taken from `fallback`; `label` names it in errors ("pack showcase").
    Assets(World& world, std::filesystem::path root, Assets& fallback, std::string label);

    // The assets whose folder a path leads to: this one, or the fallback's when this folder lacks the file.
    Assets& owner(const std::string& relative);
    // How errors name a file of this folder: "pack showcase: templates/crate.json", or just the path.
    std::string labelOf(const std::string& relative) const;
    void setLabel(std::string label) { label_ = std::move(label); }

    const std::filesystem::path& root() const { return root_; }
    // Points data paths at another folder; what was loaded from the old one is forgotten.
    void setRoot(std::filesystem::path root);
    // Why a path written in data may not be used ("" when it may): such paths
    // lead into the assets folder only, so an absolute path or one that climbs
    // out of it through ".." is refused.
    static std::string pathProblem(const std::string& relative);
    // The file a path in data names inside this folder; a DataError (naming
    // the path) for one that pathProblem refuses.
    std::filesystem::path path(const std::string& relative) const;
    Log& log() const { return log_; }
    // The largest picture loaded from here; a pack's folder keeps to the game's.
    const PictureLimits& pictureLimits() const { return fallback_ ? fallback_->pictureLimits() : pictureLimits_; }
    void setPictureLimits(const PictureLimits& limits) { pictureLimits_ = limits; }
    // Whether pictures are decoded when loaded (a bad file is then a data error
    // at once), or only their headers read, their pixels decoded when first
    // drawn: headless runs draw only for a screenshot. A pack's folder does as the game's.
    bool decodesPictures() const { return fallback_ ? fallback_->decodesPictures() : decodesPictures_; }
    void setDecodesPictures(bool decode) { decodesPictures_ = decode; }

    // Every asset of one kind loaded so far, by path.
    template <class Asset> std::map<std::string, std::shared_ptr<Asset>>& cache();

private:
    template <class Asset> struct Key {
        static constexpr char id = 0;
    };
    Log& log_;
    std::filesystem::path root_;
    Assets* fallback_ = nullptr;
    std::string label_;
    PictureLimits pictureLimits_;
    bool decodesPictures_ = true;
    std::unordered_map<const void*, std::shared_ptr<void>> caches_;
};

// The data folder findDataFolder finds (data_folder.h).
std::filesystem::path defaultAssetsRoot();
Assets& assetsOf(const World& world);

template <class Asset>
std::map<std::string, std::shared_ptr<Asset>>& Assets::cache() {
    using Cache = std::map<std::string, std::shared_ptr<Asset>>;
    std::shared_ptr<void>& slot = caches_[&Key<Asset>::id];
    if (!slot) slot = std::make_shared<Cache>();
    return *static_cast<Cache*>(slot.get());
}

}  // namespace gs
