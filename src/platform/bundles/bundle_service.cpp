/*
 * Turns a pack address and version into an opened bundle, from the cache when possible and
 * otherwise by download. A download passes through pending_: the fetcher's worker transfers,
 * unpacks and lists the pack, deliver() picks up the result, decodePictures() works through its
 * pictures over several frames, and complete() checks it, stores it and opens it from its cache
 * folder. Requests end in finish(), which sets either a bundle or an error. The worker is given
 * copies of what it needs, while pending_, the Assets and the opened bundles are touched only
 * outside it. Assets objects are kept until the service is destroyed, because bundles hold
 * references to them.
 */
#include "platform/bundles/bundle_service.h"

#include <chrono>
#include <fstream>

#include "platform/bundles/cache_listing.h"
#include "platform/bundles/pack_archive.h"
#include "platform/bundles/pack_check.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"

namespace gs {

namespace {

// "http://host/packs/showcase.zip?x=1" -> "showcase.zip": what errors call a pack before its manifest is read.
std::string fileNameOf(const std::string& address) {
    const std::string path = address.substr(0, address.find_first_of("?#"));
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is kept.
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

// Also called after a successful store, when the folder and the listing have already been renamed
// away; removing a missing path does nothing, and errors are ignored.
void BundleService::Pending::discard() const {
    std::error_code ignored;
    std::filesystem::remove(archive, ignored);
    std::filesystem::remove_all(unpacked, ignored);
    std::filesystem::remove(listing, ignored);
}

BundleService::BundleService(BundleSettings settings, World& world, SceneManager* scenes)
    : settings_(std::move(settings)),
      world_(world),
      log_(world.log()),
      scenes_(scenes),
      cache_(settings_.cacheFolder.empty() ? defaultBundleCacheFolder() : settings_.cacheFolder) {
    // The callback captures `this`, so the destructor has to unset it, and the scene manager must
    // outlive this service.
    if (scenes_) scenes_->setExternalScenes([this](const std::string& name) { return findScene(name); });
}

BundleService::~BundleService() {
    if (scenes_) scenes_->setExternalScenes(nullptr);
    for (const auto& [id, pending] : pending_) {
        fetcher_.cancel(id);
        pending.discard();
    }
}

std::string BundleService::resolve(const std::string& url) const {
    if (url.find("://") != std::string::npos) return url;
    std::string base = settings_.server;
    if (!base.empty() && base.back() != '/') base += '/';
    return base + (url.starts_with('/') ? url.substr(1) : url);
}

// Never returns null. A refused address or a cached pack gives a download that is already done, so
// callers should test isDone() before waiting. Otherwise the returned pointer must be kept:
// pending_ holds only a weak one, and once the last copy is gone the result is thrown away.
std::shared_ptr<BundleDownload> BundleService::loadFromCacheOrDownload(const std::string& url, int version) {
    auto download = std::make_shared<BundleDownload>();
    download->url_ = url;
    download->version_ = version;
    const std::string address = resolve(url);
    if (!Fetcher::allowedAddress(address)) {
        finish(*download, "only http and https addresses are fetched, not '" + address + "'", nullptr);
        return download;
    }
    if (std::shared_ptr<AssetBundle> stored = openStored(address, version)) {
        download->fromCache_ = true;
        finish(*download, "", std::move(stored));
        return download;
    }
    Pending pending;
    pending.download = download;
    pending.address = address;
    pending.version = version;
    pending.archive = cache_.partName(address, version, "download");
    pending.unpacked = cache_.partName(address, version, "unpack");
    pending.listing = cache_.partName(address, version, "listing");
    FetchJob job;
    job.url = address;
    job.destination = pending.archive;
    job.rules = settings_.transfer;
    job.redirectHosts = settings_.redirectHosts;
    job.maxBytes = settings_.limits.maxDownloadBytes;
    // Unpacking happens on the worker, so a large pack costs the frame nothing.
    job.check = [limits = settings_.limits, pictures = assetsOf(world_).pictureLimits(), label = fileNameOf(address),
                 into = pending.unpacked, listing = pending.listing](const std::filesystem::path& file) {
        std::string error;
        std::unique_ptr<PackArchive> archive = PackArchive::open(file, limits, error);
        if (archive) error = archive->unpackInto(into);
        // Headers only: a picture that claims too much is refused before anything decodes it.
        if (error.empty()) error = checkPackPictures(into, pictures, limits.maxUnpackedBytes);
        if (error.empty()) {
            // Listed straight after unpacking, so later damage on disk shows up as a difference
            // from what arrived.
            const std::string files = listFolder(into, error);
            if (error.empty() && !(std::ofstream(listing, std::ios::binary) << files))
                error = "cannot write " + listing.string();
        }
        return error.empty() ? error : "pack " + label + " refused: " + error;
    };
    log_.info("BUNDLES: downloading {} (version {})", address, version);
    pending_.emplace(fetcher_.start(std::move(job)), std::move(pending));
    return download;
}

// One Assets for each folder, made on first use. The map holds pointers, so a returned reference
// stays valid while other folders are added, and also when the object is moved to retiredAssets_.
Assets& BundleService::packAssets(const std::filesystem::path& folder) {
    std::unique_ptr<Assets>& assets = packAssets_[folder];
    if (!assets) assets = std::make_unique<Assets>(world_, folder, assetsOf(world_), "pack");
    return *assets;
}

// Returns null both for a plain miss and for an entry that proves unusable; the latter is logged
// and removed from the cache, so the caller can treat both as "not stored".
std::shared_ptr<AssetBundle> BundleService::openStored(const std::string& address, int version,
                                                       const std::map<std::string, std::shared_ptr<SpriteAsset>>* decoded) {
    std::string damage;
    const std::optional<std::filesystem::path> folder = cache_.find(address, version, &damage);
    if (!damage.empty())
        log_.warning("BUNDLES: the cached {} (version {}) was damaged on disk and is downloaded again: {}", address, version,
                     damage);
    if (!folder) return nullptr;
    Assets& assets = packAssets(*folder);
    // The pictures go into the cache before the bundle is opened, so that what opening reads
    // already finds them there.
    if (decoded)
        for (const auto& [path, picture] : *decoded) {
            picture->file = (*folder / path).string();  // where it lies now, should it be decoded again
            assets.cache<SpriteAsset>()[path] = picture;
        }
    std::string error;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::open(*folder, fileNameOf(address), assets, error);
    if (!bundle) {
        // Damaged on disk since it was stored: fetch it again.
        log_.warning("BUNDLES: the cached {} (version {}) is unusable and is downloaded again: {}", address, version, error);
        cache_.remove(address, version);
        // Retired rather than destroyed, since copies made from this folder earlier may still
        // refer to it. The emptied slot is then erased, so packAssets() makes a fresh one if the
        // pack is stored again.
        retiredAssets_.push_back(std::move(packAssets_[*folder]));
        packAssets_.erase(*folder);
        return nullptr;
    }
    // Expired entries are dropped at each opening, which keeps the list from growing with every
    // bundle ever opened.
    std::erase_if(opened_, [](const std::weak_ptr<AssetBundle>& b) { return b.expired(); });
    opened_.push_back(bundle);
    return bundle;
}

// Bundles are asked in the order they were opened, so the earliest one still open wins when two
// carry a scene of the same name.
std::optional<ExternalScene> BundleService::findScene(const std::string& name) {
    for (const std::weak_ptr<AssetBundle>& weak : opened_) {
        std::shared_ptr<AssetBundle> bundle = weak.lock();
        const Json* document = bundle && bundle->isOpen() ? bundle->scene(name) : nullptr;
        if (!document) continue;
        // `name` may be a short name, but the label needs the path, so the path is found by
        // looking for the one that leads to the same document. The bundle is handed over along
        // with the pointer, because the document lives inside it.
        for (const std::string& path : bundle->scenePaths())
            if (bundle->scene(path) == document) return ExternalScene{document, bundle->labelOf(path), &bundle->assets(), bundle};
    }
    return std::nullopt;
}

void BundleService::deliver() {
    if (pending_.empty()) return;
    for (const FetchUpdate& update : fetcher_.takeUpdates()) {
        auto it = pending_.find(update.id);
        // An entry may have been erased while its news was still on the way; such an update is
        // ignored.
        if (it == pending_.end()) continue;
        std::shared_ptr<BundleDownload> download = it->second.download.lock();
        if (download && !update.finished) {
            download->progress_ = update.progress;
            continue;
        }
        std::string error = update.error;
        if (download && error.empty()) {
            Pending& pending = it->second;
            const std::vector<std::string> pictures = packPictures(pending.unpacked, error);
            pending.pictures.assign(pictures.begin(), pictures.end());
            pending.arrived = error.empty();
            // The entry stays in pending_ for decodePictures(), which also completes a pack
            // without pictures, in this same call.
            if (pending.arrived) continue;
        }
        complete(it, error);
    }
    // Downloads nobody waits for any more stop.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!it->second.download.expired()) {
            ++it;
            continue;
        }
        // Once the pack has arrived its job is over, and only the files are left to discard.
        if (!it->second.arrived) fetcher_.cancel(it->first);
        it->second.discard();
        it = pending_.erase(it);
    }
    decodePictures();
}

// Works in the order of the map's keys, the fetch ids, and gives the whole slice to the first
// arrived pack before the next gets a turn. A half-decoded picture stays in `decoding` and goes on
// from there next frame.
void BundleService::decodePictures() {
    // A share of a 60 Hz frame: a large pack takes more frames, never a longer one.
    const auto deadline = PictureSlices::Clock::now() + std::chrono::milliseconds(4);
    for (auto it = pending_.begin(); it != pending_.end();) {
        const auto current = it++;  // complete() erases it
        Pending& pending = current->second;
        if (!pending.arrived) continue;
        std::string problem;
        while (!pending.pictures.empty() && problem.empty() && PictureSlices::Clock::now() < deadline) {
            const std::string& path = pending.pictures.front();
            const std::string file = (pending.unpacked / path).string();
            if (!pending.decoding) pending.decoding = std::make_unique<PictureSlices>(file, assetsOf(world_).pictureLimits());
            // False means that time ran out before the picture was finished; `decoding` is kept.
            if (!pending.decoding->advance(deadline)) break;
            SDL_Surface* pixels = pending.decoding->take();
            if (!pixels) {
                problem = "pack " + fileNameOf(pending.address) + " refused: the picture '" + path + "': " +
                          pending.decoding->problem();
                break;
            }
            auto asset = std::make_shared<SpriteAsset>(path, file, pixels);
            asset->limits = assetsOf(world_).pictureLimits();
            pending.decoded[path] = std::move(asset);
            pending.decoding.reset();
            // Comes last, because `path` refers to the front element and would dangle after the
            // pop.
            pending.pictures.pop_front();
        }
        // Without a problem and with pictures left, the entry waits for the next frame.
        if (!problem.empty() || pending.pictures.empty()) complete(current, problem);
        if (PictureSlices::Clock::now() >= deadline) return;
    }
}

// The entry is moved out and erased first, so `it` is invalid from there on and the rest works on
// the local copy. When nobody holds the download any more, the files are discarded and nothing is
// stored.
void BundleService::complete(PendingList::iterator it, std::string error) {
    std::shared_ptr<BundleDownload> download = it->second.download.lock();
    const Pending pending = std::move(it->second);
    pending_.erase(it);
    if (download && error.empty()) error = checkAndStore(pending);
    pending.discard();
    if (!download) return;
    // openStored() may still return null after a good store; finish() then sees an empty error and
    // no bundle, and supplies a general message.
    std::shared_ptr<AssetBundle> bundle =
        error.empty() ? openStored(pending.address, pending.version, &pending.decoded) : nullptr;
    finish(*download, error, std::move(bundle));
}

// The pack is opened where it was unpacked and has to pass checkPackData() before it may enter the
// cache. The bundle is declared after `assets`, which it refers to, and so is destroyed before it.
std::string BundleService::checkAndStore(const Pending& pending) {
    std::string error;
    // Checked with assets of its own, let go of afterwards: the stored pack is opened afresh where it lies.
    Assets assets(world_, pending.unpacked, assetsOf(world_), "pack");
    // Lends the finished pictures to the check, so they need not be decoded a second time.
    for (const auto& [path, picture] : pending.decoded) assets.cache<SpriteAsset>()[path] = picture;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::open(pending.unpacked, fileNameOf(pending.address), assets, error);
    if (!bundle) return error;
    if (const std::vector<DataError> problems = checkPackData(*bundle); !problems.empty()) {
        for (const DataError& e : problems) log_.error("BUNDLES: {}", e.what());
        // Every problem goes to the log, but the download's error names only the first: three
        // problems end in "(and 2 more)".
        return "pack " + bundle->name() + " refused: " + problems.front().what() +
               (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : "");
    }
    // The result can be ignored because store() fills `error` when it fails, and that is what is
    // returned.
    cache_.store(pending.address, pending.version, pending.unpacked, pending.listing, error);
    return error;
}

// A null bundle means failure even when `error` is empty. A failed download keeps the progress it
// had reached, so 1 is set here only along with a bundle.
void BundleService::finish(BundleDownload& download, const std::string& error, std::shared_ptr<AssetBundle> bundle) {
    download.done_ = true;
    download.bundle_ = std::move(bundle);
    if (download.bundle_) {
        download.progress_ = 1.0f;
        log_.info("BUNDLES: {} (version {}) {}", download.url_, download.version_,
                  download.fromCache_ ? "taken from the cache" : "downloaded and stored");
        return;
    }
    download.error_ = error.empty() ? "the pack could not be opened" : error;
    log_.error("BUNDLES: {} (version {}) failed: {}", download.url_, download.version_, download.error_);
}

bool BundleService::clearCache() {
    // Bundles still open keep references to these objects, so they are retired before the map is
    // emptied. Packs stored later get new ones, even in a folder of the same name.
    for (auto& [folder, assets] : packAssets_) retiredAssets_.push_back(std::move(assets));
    packAssets_.clear();
    const bool cleared = cache_.clear();
    if (cleared)
        log_.info("BUNDLES: cache cleared ({})", cache_.root().string());
    else
        log_.error("BUNDLES: could not clear the cache in {}", cache_.root().string());
    return cleared;
}

}  // namespace gs
