#include "platform/bundles/bundle_service.h"

#include "platform/bundles/pack_archive.h"
#include "platform/core/log.h"

namespace gs {

namespace {

// "http://host/packs/showcase.zip?x=1" -> "showcase.zip": what errors call a pack before its manifest is read.
std::string fileNameOf(const std::string& address) {
    const std::string path = address.substr(0, address.find_first_of("?#"));
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

void BundleService::Pending::discard() const {
    std::error_code ignored;
    std::filesystem::remove(archive, ignored);
    std::filesystem::remove_all(unpacked, ignored);
}

BundleService::BundleService(BundleSettings settings, Log& log)
    : settings_(std::move(settings)),
      log_(log),
      cache_(settings_.cacheFolder.empty() ? defaultBundleCacheFolder() : settings_.cacheFolder) {}

BundleService::~BundleService() {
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

std::shared_ptr<BundleDownload> BundleService::loadFromCacheOrDownload(const std::string& url, int version) {
    auto download = std::make_shared<BundleDownload>();
    download->url_ = url;
    download->version_ = version;
    const std::string address = resolve(url);
    if (!HttpFetcher::allowedAddress(address)) {
        finish(*download, "only http and https addresses are fetched, not '" + address + "'", nullptr);
        return download;
    }
    if (std::shared_ptr<AssetBundle> stored = openStored(address, version)) {
        download->fromCache_ = true;
        finish(*download, "", std::move(stored));
        return download;
    }
    Pending pending{download, address, version, cache_.partName(address, version, "download"),
                    cache_.partName(address, version, "unpack")};
    FetchJob job;
    job.url = address;
    job.destination = pending.archive;
    job.connectTimeoutSeconds = settings_.connectTimeoutSeconds;
    job.stallTimeoutSeconds = settings_.stallTimeoutSeconds;
    job.maxBytes = settings_.limits.maxDownloadBytes;
    // Unpacking happens on the worker, so a large pack costs the frame nothing.
    job.check = [limits = settings_.limits, label = fileNameOf(address), into = pending.unpacked](
                    const std::filesystem::path& file) {
        std::string error;
        std::unique_ptr<PackArchive> archive = PackArchive::open(file, limits, error);
        if (archive) error = archive->unpackInto(into);
        return error.empty() ? error : "pack " + label + " refused: " + error;
    };
    log_.info("BUNDLES: downloading {} (version {})", address, version);
    pending_.emplace(fetcher_.start(std::move(job)), std::move(pending));
    return download;
}

std::shared_ptr<AssetBundle> BundleService::openStored(const std::string& address, int version) {
    const std::optional<std::filesystem::path> file = cache_.find(address, version);
    if (!file) return nullptr;
    std::string error;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::open(*file, fileNameOf(address), error);
    if (!bundle) {
        // Damaged on disk since it was stored: fetch it again.
        log_.warning("BUNDLES: the cached {} (version {}) is unusable and is downloaded again: {}", address, version, error);
        cache_.remove(address, version);
    }
    return bundle;
}

void BundleService::deliver() {
    for (FetchUpdate& update : fetcher_.takeUpdates()) {
        auto it = pending_.find(update.id);
        if (it == pending_.end()) continue;
        std::shared_ptr<BundleDownload> download = it->second.download.lock();
        if (download && !update.finished) {
            download->progress_ = update.progress;
            continue;
        }
        const Pending pending = std::move(it->second);
        pending_.erase(it);
        std::string error = update.error;
        if (download && error.empty()) error = checkAndStore(pending);
        pending.discard();
        if (!download) continue;
        std::shared_ptr<AssetBundle> bundle = error.empty() ? openStored(pending.address, pending.version) : nullptr;
        finish(*download, error, std::move(bundle));
    }
    // Downloads nobody waits for any more stop.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!it->second.download.expired()) {
            ++it;
            continue;
        }
        fetcher_.cancel(it->first);
        it->second.discard();
        it = pending_.erase(it);
    }
}

std::string BundleService::checkAndStore(const Pending& pending) {
    std::string error;
    if (!AssetBundle::open(pending.unpacked, fileNameOf(pending.address), error)) return error;
    cache_.store(pending.address, pending.version, pending.unpacked, error);
    return error;
}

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
    const bool cleared = cache_.clear();
    if (cleared)
        log_.info("BUNDLES: cache cleared ({})", cache_.root().string());
    else
        log_.error("BUNDLES: could not clear the cache in {}", cache_.root().string());
    return cleared;
}

}  // namespace gs
