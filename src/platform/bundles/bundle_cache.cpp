#include "platform/bundles/bundle_cache.h"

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
// Downloads in progress write at least every stall timeout; a part file this old was left by a killed run.
constexpr auto kAbandonedPartAge = std::chrono::hours(1);

std::string entryName(int version) { return std::to_string(version) + ".zip"; }

std::string hashOf(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;  // 64-bit FNV-1a
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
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

bool isPart(const std::filesystem::path& file) { return file.string().ends_with(kPartSuffix); }

void removeAbandonedParts(const std::filesystem::path& root) {
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) && isPart(it->path()) &&
            now - it->last_write_time(ignored) > kAbandonedPartAge)
            std::filesystem::remove(it->path(), ignored);
    }
}

}  // namespace

BundleCache::BundleCache(std::filesystem::path root) : root_(std::move(root)) { removeAbandonedParts(root_); }

std::filesystem::path BundleCache::folderOf(const std::string& address) const { return root_ / hashOf(address); }

std::optional<std::filesystem::path> BundleCache::find(const std::string& address, int version) const {
    const std::filesystem::path folder = folderOf(address);
    const std::filesystem::path entry = folder / entryName(version);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(entry, ec)) return std::nullopt;
    // Two addresses sharing a hash must not share packs.
    if (readAll(folder / kAddressFile) != address) return std::nullopt;
    return entry;
}

std::filesystem::path BundleCache::temporaryFile(const std::string& address, int version) {
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path folder = folderOf(address);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder / (entryName(version) + "." + std::to_string(getpid()) + "-" + std::to_string(++counter) + kPartSuffix);
}

bool BundleCache::store(const std::string& address, int version, const std::filesystem::path& temporary,
                        std::string& error) {
    const std::filesystem::path folder = folderOf(address);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The address file goes in first, the same way, so a found entry always has its address beside it.
    const std::filesystem::path addressPart = temporaryFile(address, version).replace_extension(".address.part");
    {
        std::ofstream out(addressPart, std::ios::binary | std::ios::trunc);
        out << address;
        if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) std::filesystem::rename(addressPart, folder / kAddressFile, ec);
    if (!ec) std::filesystem::rename(temporary, folder / entryName(version), ec);
    if (ec) {
        error = "cannot store the pack in " + folder.string() + ": " + ec.message();
        std::filesystem::remove(addressPart, ec);
        return false;
    }
    for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
        const std::filesystem::path& path = file.path();
        if (path.extension() == ".zip" && path.filename() != entryName(version)) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    }
    return true;
}

void BundleCache::remove(const std::string& address, int version) {
    std::error_code ignored;
    std::filesystem::remove(folderOf(address) / entryName(version), ignored);
}

bool BundleCache::clear() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    return !ec;
}

}  // namespace gs
