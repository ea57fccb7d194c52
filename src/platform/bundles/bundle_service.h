#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/bundle_settings.h"
#include "platform/bundles/fetcher.h"
#include "platform/core/engine_system.h"
#include "platform/data/scene_manager.h"
#include "platform/render/picture_slices.h"
#include "platform/render/sprite.h"

namespace gs {

class Log;
class World;

// One pack asked for by address and version: its progress, then an error
// text or the opened bundle. Only the main thread sees it change.
class BundleDownload {
public:
    const std::string& url() const { return url_; }
    int version() const { return version_; }
    float progress() const { return progress_; }  // 0 to 1; 1 only once done
    bool isDone() const { return done_; }
    const std::string& error() const { return error_; }  // empty when there is none
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    bool fromCache() const { return fromCache_; }

private:
    friend class BundleService;
    std::string url_;
    int version_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
    bool fromCache_ = false;
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;
};

// The download cache: takes a pack from the cache when it holds the same
// address with the same version, otherwise downloads it off the main thread,
// checks it and stores it. Results arrive through deliver(), which the
// engine calls in the input step of each frame.
class BundleService : public EngineSystem {
public:
    // Scenes of the packs it opens become loadable by name through `scenes`, when given.
    BundleService(BundleSettings settings, World& world, SceneManager* scenes);
    ~BundleService() override;  // stops downloads in progress; nothing half-done stays in the cache

    const char* name() const override { return "bundles"; }
    void processInput() override { deliver(); }

    std::shared_ptr<BundleDownload> loadFromCacheOrDownload(const std::string& url, int version);
    bool clearCache();
    // Takes the downloads' news, then spends a slice of the frame decoding the
    // pictures of packs that have arrived; a pack is done once they all are.
    void deliver();

    // A relative address ("showcase.zip") taken from the server setting.
    std::string resolve(const std::string& url) const;
    const BundleSettings& settings() const { return settings_; }
    BundleCache& cache() { return cache_; }
    size_t downloadsInProgress() const { return pending_.size(); }

private:
    struct Pending {
        std::weak_ptr<BundleDownload> download;
        std::string address;
        int version = 0;
        std::filesystem::path archive;   // the zip as it arrives
        std::filesystem::path unpacked;  // the folder it is unpacked into
        std::filesystem::path listing;   // the unpacked folder's files, listed on the worker
        // Once arrived: its pictures are decoded a slice a frame, then it is checked and stored.
        bool arrived = false;
        std::deque<std::string> pictures;  // paths inside the pack, still to decode
        std::unique_ptr<PictureSlices> decoding;
        std::map<std::string, std::shared_ptr<SpriteAsset>> decoded;  // by path
        void discard() const;
    };
    using PendingList = std::map<std::uint64_t, Pending>;
    void decodePictures();
    // Ends a download that has arrived (checked and stored) or failed (with `error`).
    void complete(PendingList::iterator it, std::string error);
    void finish(BundleDownload& download, const std::string& error, std::shared_ptr<AssetBundle> bundle);
    // `decoded` pictures, when given, are the stored pack's own: copies made from it draw them without decoding again.
    std::shared_ptr<AssetBundle> openStored(const std::string& address, int version,
                                            const std::map<std::string, std::shared_ptr<SpriteAsset>>* decoded = nullptr);
    // The assets of one stored pack's folder; kept for the engine's life, as copies made from it may lead there.
    Assets& packAssets(const std::filesystem::path& folder);
    std::optional<ExternalScene> findScene(const std::string& name);
    // Checks a finished download and moves it into the cache; the problem, or empty.
    std::string checkAndStore(const Pending& pending);

    BundleSettings settings_;
    World& world_;
    Log& log_;
    SceneManager* scenes_;
    std::map<std::filesystem::path, std::unique_ptr<Assets>> packAssets_;
    // Assets of folders since removed or replaced: what was copied out of them may still lead there.
    std::vector<std::unique_ptr<Assets>> retiredAssets_;
    std::vector<std::weak_ptr<AssetBundle>> opened_;
    BundleCache cache_;
    Fetcher fetcher_;
    PendingList pending_;
};

}  // namespace gs
