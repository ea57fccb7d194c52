/*
 * Turns the "bundles" section of the settings into a checked BundleSettings, and works out the
 * default folder for the pack cache. Reading starts from the defaults and overwrites a field only
 * once its value has passed its check. The first bad field throws DataError, so the caller never
 * gets half-read settings. The cache folder is not read from the section.
 */
#include "platform/bundles/bundle_settings.h"

#include <cstdlib>
#include <type_traits>

namespace gs {

namespace {

// Reads one positive number of the section into `value` when it is there.
template <class T>
void readPositive(const Json& section, const char* name, T& value, const std::string& file) {
    auto it = section.find(name);
    if (it == section.end()) return;
    // An integer field takes only JSON integers, so 2048.5 or "2048" is refused for maxEntries,
    // while 10 and 10.5 both do for a timeout.
    const bool fits = std::is_integral_v<T> ? it->is_number_integer() : it->is_number();
    // The sign is tested as a double before the conversion to T: -1 put straight into an unsigned
    // field would become a huge limit. Zero is refused too, since the transfer rules divide by one
    // of these rates.
    if (!fits || it->template get<double>() <= 0)
        throw DataError(file, "bundles", name, std::is_integral_v<T> ? "expected a whole number above 0" : "expected a number above 0");
    value = it->template get<T>();
}

}  // namespace

BundleSettings BundleSettings::fromJson(const Json& section, const std::string& file) {
    BundleSettings settings;
    // A null section gives all the defaults; anything else that is not an object is an error.
    if (section.is_null()) return settings;
    if (!section.is_object()) throw DataError(file, "", "bundles", "expected an object");
    // Names are checked before any value is read, so a misspelt field fails instead of silently
    // keeping its default. A new field has to be added to this list as well as read below.
    for (auto it = section.begin(); it != section.end(); ++it) {
        static const char* known[] = {"about", "server", "connectTimeoutSeconds", "stallTimeoutSeconds",
                                      "minBytesPerSecond", "lowSpeedSeconds", "deadlineSeconds",
                                      "deadlineBytesPerSecond", "redirectHosts", "maxDownloadBytes",
                                      "maxUnpackedBytes", "maxEntries", "maxCompressionRatio"};
        bool isKnown = false;
        for (const char* k : known) isKnown = isKnown || it.key() == k;
        if (!isKnown) throw DataError(file, "bundles", it.key(), "unknown field");
    }
    if (auto it = section.find("server"); it != section.end()) {
        if (!it->is_string()) throw DataError(file, "bundles", "server", "expected an http or https address");
        settings.server = it->get<std::string>();
    }
    TransferRules& transfer = settings.transfer;
    readPositive(section, "connectTimeoutSeconds", transfer.connectTimeoutSeconds, file);
    readPositive(section, "stallTimeoutSeconds", transfer.stallTimeoutSeconds, file);
    readPositive(section, "minBytesPerSecond", transfer.minBytesPerSecond, file);
    readPositive(section, "lowSpeedSeconds", transfer.lowSpeedSeconds, file);
    readPositive(section, "deadlineSeconds", transfer.deadlineSeconds, file);
    readPositive(section, "deadlineBytesPerSecond", transfer.deadlineBytesPerSecond, file);
    if (auto it = section.find("redirectHosts"); it != section.end()) {
        if (!it->is_array()) throw DataError(file, "bundles", "redirectHosts", "expected a list of host names");
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& host = (*it)[i];
            // The error carries the index, so a bad second entry is reported as redirectHosts[1].
            if (!host.is_string() || host.get<std::string>().empty())
                throw DataError(file, "bundles", "redirectHosts[" + std::to_string(i) + "]", "expected a host name");
            settings.redirectHosts.push_back(host.get<std::string>());
        }
    }
    readPositive(section, "maxDownloadBytes", settings.limits.maxDownloadBytes, file);
    readPositive(section, "maxUnpackedBytes", settings.limits.maxUnpackedBytes, file);
    readPositive(section, "maxEntries", settings.limits.maxEntries, file);
    readPositive(section, "maxCompressionRatio", settings.limits.maxCompressionRatio, file);
    return settings;
}

std::filesystem::path defaultBundleCacheFolder() {
    // XDG asks to ignore a relative or empty value.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    std::filesystem::path base = cacheHome ? std::filesystem::path(cacheHome) : std::filesystem::path();
    if (!base.is_absolute()) {
        const char* home = std::getenv("HOME");
        std::error_code ignored;
        // An unset or empty HOME falls back to the working directory, and the error_code overload
        // keeps a failure there from throwing.
        base = (home && *home ? std::filesystem::path(home) : std::filesystem::current_path(ignored)) / ".cache";
    }
    return base / "gapshot" / "bundles";
}

}  // namespace gs
