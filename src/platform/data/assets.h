#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace gs {

class Log;
class World;

// The assets folder of one world and every asset loaded from it, each kind
// cached by the path data names it with ("sprites/puck_00.png"). Two engines
// in one process, each with its own folder, never see each other's assets.
class Assets {
public:
    explicit Assets(World& world);

    const std::filesystem::path& root() const { return root_; }
    // Points data paths at another folder; what was loaded from the old one is forgotten.
    void setRoot(std::filesystem::path root);
    std::filesystem::path path(const std::string& relative) const;
    Log& log() const { return log_; }

    // Every asset of one kind loaded so far, by path.
    template <class Asset> std::map<std::string, std::shared_ptr<Asset>>& cache();

private:
    template <class Asset> struct Key {
        static constexpr char id = 0;
    };
    Log& log_;
    std::filesystem::path root_;
    std::unordered_map<const void*, std::shared_ptr<void>> caches_;
};

// $GAPSHOT_ASSETS when set, else the assets folder of the source tree.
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
