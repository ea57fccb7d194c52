#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/data/contexts.h"

namespace gs {

// Caps on what a pack may hold, so a hostile archive fails before it costs much.
struct PackLimits {
    std::uint64_t maxDownloadBytes = 128ull << 20;
    std::uint64_t maxUnpackedBytes = 256ull << 20;  // all entries together
    std::uint64_t maxEntries = 2048;
    // Unpacked size over packed size, checked for entries above 64 KiB
    // (small text files legitimately pack very tightly).
    double maxCompressionRatio = 100.0;
};

// The "bundles" part of assets/settings.json, plus where the cache lives.
struct BundleSettings {
    // Relative pack addresses in scene data ("showcase.zip") are taken from here.
    std::string server = "http://127.0.0.1:8765/";
    double connectTimeoutSeconds = 10.0;
    // A download that receives nothing for this long is given up.
    double stallTimeoutSeconds = 15.0;
    PackLimits limits;
    std::filesystem::path cacheFolder;  // empty: the user's cache folder

    // Reads {"server":..., "connectTimeoutSeconds":..., ...}; fields left out keep
    // their defaults. Throws DataError naming the field.
    static BundleSettings fromJson(const Json& section, const std::string& file);
};

// $XDG_CACHE_HOME/gapshot/bundles, or ~/.cache/gapshot/bundles.
std::filesystem::path defaultBundleCacheFolder();

}  // namespace gs
