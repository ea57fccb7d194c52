/*
 * Keeps unpacked packs on disk as root/hash of address/version, with a listing and an address file
 * beside each version folder. New content is first written under a ".part" name from partName() in
 * the same folder, and store() then renames it into place. find() trusts an entry only when the
 * address file and the listing both agree with it, and removes one whose files no longer match.
 * Parts left behind are swept when a cache is constructed, by age, since another running game may
 * still be writing younger ones.
 */
#include "platform/bundles/bundle_cache.h"

#include "platform/bundles/cache_listing.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace gs {

namespace {

constexpr const char* kAddressFile = "address";
constexpr const char* kPartSuffix = ".part";
// Work in progress writes at least every stall timeout; a part this old was left by a killed run.
constexpr auto kAbandonedPartAge = std::chrono::hours(1);

std::string entryName(int version) { return std::to_string(version); }
std::string listingName(int version) { return std::to_string(version) + ".contents"; }

std::string hashOf(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;  // 64-bit FNV-1a
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    // 16 hex digits and the terminating zero; the zero padding keeps folder names the same length.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isPart(const std::filesystem::path& path) { return path.filename().string().ends_with(kPartSuffix); }

void removeAbandonedParts(const std::filesystem::path& root) {
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    // The error code keeps a root that does not exist yet from throwing: the iterator is then
    // simply at its end.
    for (const auto& address : std::filesystem::directory_iterator(root, ec))
        for (const auto& item : std::filesystem::directory_iterator(address.path(), ec)) {
            std::error_code ignored;
            if (isPart(item.path()) && now - item.last_write_time(ignored) > kAbandonedPartAge)
                std::filesystem::remove_all(item.path(), ignored);
        }
}

}  // namespace

// The sweep must use the member root_, as the parameter has been moved from by then.
BundleCache::BundleCache(std::filesystem::path root) : root_(std::move(root)) { removeAbandonedParts(root_); }

std::filesystem::path BundleCache::folderOf(const std::string& address) const { return root_ / hashOf(address); }

std::optional<std::filesystem::path> BundleCache::find(const std::string& address, int version, std::string* damage) {
    const std::filesystem::path folder = folderOf(address);
    const std::filesystem::path entry = folder / entryName(version);
    std::error_code ec;
    if (!std::filesystem::is_directory(entry, ec)) return std::nullopt;
    // Two addresses sharing a hash must not share packs.
    if (readAll(folder / kAddressFile) != address) return std::nullopt;
    const std::filesystem::path listing = folder / listingName(version);
    // An empty text means that the entry matches; a missing listing counts as damage, since
    // nothing could then vouch for the files.
    const std::string mismatch = std::filesystem::is_regular_file(listing, ec) ? listingMismatch(entry, readAll(listing))
                                                                              : "it has no listing of its files";
    if (mismatch.empty()) return entry;
    if (damage) *damage = mismatch;
    // Removing the entry here makes the next lookup a plain miss, so the same damage is not
    // reported again.
    remove(address, version);
    return std::nullopt;
}

std::filesystem::path BundleCache::partName(const std::string& address, int version, const std::string& kind) {
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path folder = folderOf(address);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The process id separates games running at once, and the counter separates calls within one:
    // version 3 may give "3.unpack.812-5.part". The name lies in the folder of the final entry, so
    // the later rename stays within one directory. Only that folder is created; the part itself is
    // left to the caller.
    return folder / (entryName(version) + "." + kind + "." + std::to_string(getpid()) + "-" + std::to_string(++counter) +
                     kPartSuffix);
}

// Each step runs only while `ec` is clear, so the first failure skips the remaining renames and
// its message is the one reported. `unpacked` and `listing` must be names in this address's
// folder, as partName() gives them. After success both have moved, and the caller's old paths lead
// nowhere.
bool BundleCache::store(const std::string& address, int version, const std::filesystem::path& unpacked,
                        const std::filesystem::path& listing, std::string& error) {
    const std::filesystem::path folder = folderOf(address);
    const std::filesystem::path entry = folder / entryName(version);
    std::error_code ec;
    // The address file goes in first, the same way, so a found entry always has its address beside it.
    const std::filesystem::path addressPart = partName(address, version, "address");
    {
        std::ofstream out(addressPart, std::ios::binary | std::ios::trunc);
        out << address;
        // The flush brings out write errors, such as a full disk, before the rename makes the file
        // count.
        if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) std::filesystem::rename(addressPart, folder / kAddressFile, ec);
    // An entry of the same version stored meanwhile (by another game) makes way.
    const std::filesystem::path replaced = partName(address, version, "replaced");
    // The old folder is moved aside because a rename cannot replace a directory that still has
    // files in it.
    if (!ec && std::filesystem::exists(entry)) std::filesystem::rename(entry, replaced, ec);
    // The listing before the entry: an entry is never found without the listing it was stored with.
    if (!ec) std::filesystem::rename(listing, folder / listingName(version), ec);
    if (!ec) std::filesystem::rename(unpacked, entry, ec);
    if (ec) {
        // The message is built before the cleanup, which overwrites `ec`.
        error = "cannot store the pack in " + folder.string() + ": " + ec.message();
        std::filesystem::remove(addressPart, ec);
        return false;
    }
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        const std::filesystem::path& path = item.path();
        // After storing version 3, "2" and "2.contents" go, while "3", "3.contents" and "address"
        // stay. Parts are spared because another download for this address may still be filling
        // them.
        if (path != entry && path.filename() != kAddressFile && path.filename() != listingName(version) && !isPart(path)) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
    std::filesystem::remove_all(replaced, ec);
    return true;
}

void BundleCache::remove(const std::string& address, int version) {
    std::error_code ignored;
    // The folder goes before its listing: find() looks for the folder first, so a listing left
    // alone is never taken for an entry.
    std::filesystem::remove_all(folderOf(address) / entryName(version), ignored);
    std::filesystem::remove(folderOf(address) / listingName(version), ignored);
}

bool BundleCache::clear() {
    std::error_code ec;
    // A root that does not exist is no error here, so clearing an empty cache succeeds.
    std::filesystem::remove_all(root_, ec);
    return !ec;
}

}  // namespace gs
