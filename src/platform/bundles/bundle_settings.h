#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bundles/fetch_rules.h"

#include "platform/data/contexts.h"

namespace gs {

// Caps on what a pack may hold, so a hostile archive fails before it costs much.
struct PackLimits {
    std::uint64_t maxDownloadBytes = 128ull << 20;
    std::uint64_t maxUnpackedBytes = 256ull << 20;  // all entries together
    std::uint64_t maxEntries = 2048;
    // Unpacked size over packed size, checked for entries above 64 KiB (small
    // text files legitimately pack very tightly) and for all entries together.
    double maxCompressionRatio = 100.0;
};

// The "bundles" part of assets/settings.json, plus where the cache lives.
struct BundleSettings {
    // Relative pack addresses in scene data ("showcase.zip") are taken from here.
    std::string server = "http://127.0.0.1:8765/";
    // When a download is given up: no connection, nothing received, too slow, too long.
    TransferRules transfer;
    // Other hosts that a pack's address may redirect to (its own host always may).
    std::vector<std::string> redirectHosts;
    PackLimits limits;
    std::filesystem::path cacheFolder;  // empty: the user's cache folder

    // Reads {"server":..., "connectTimeoutSeconds":..., ...}; fields left out keep
    // their defaults. Throws DataError naming the field.
    static BundleSettings fromJson(const Json& section, const std::string& file);
};

// $XDG_CACHE_HOME/gapshot/bundles, or ~/.cache/gapshot/bundles.
std::filesystem::path defaultBundleCacheFolder();

}  // namespace gs
