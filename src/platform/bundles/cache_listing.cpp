/*
 * Records the files of an unpacked pack as text and later compares a folder with that record. Both
 * directions share one line format, "size stamp hash name", so a change to the writer needs the
 * same change in the reader. The comparison goes from cheap to costly: size first, then
 * modification time, and the content hash only when the time differs.
 */
#include "platform/bundles/cache_listing.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace gs {

namespace {

using Stamp = long long;  // a modification time, in the file clock's ticks

Stamp stampOf(const std::filesystem::path& file, std::error_code& ec) {
    return static_cast<Stamp>(std::filesystem::last_write_time(file, ec).time_since_epoch().count());
}

// 64-bit FNV-1a of a file's bytes, in hex; empty when it cannot be read.
std::string contentHash(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::uint64_t h = 1469598103934665603ull;
    char chunk[64 * 1024];
    // The last read normally comes up short and sets the fail state, yet gcount() still holds
    // bytes to hash. An empty file skips the loop and still yields 16 digits, so it differs from
    // an unreadable one.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) h = (h ^ static_cast<unsigned char>(chunk[i])) * 1099511628211ull;
        if (!in) break;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

}  // namespace

std::string listFolder(const std::filesystem::path& folder, std::string& error) {
    std::ostringstream listing;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::uint64_t size = it->file_size(ec);
        const Stamp stamp = ec ? 0 : stampOf(it->path(), ec);
        const std::string hash = ec ? std::string() : contentHash(it->path());
        if (ec || hash.empty()) break;
        // The name goes last: it may hold spaces.
        listing << size << ' ' << stamp << ' ' << hash << ' ' << it->path().lexically_relative(folder).generic_string() << '\n';
    }
    if (ec) error = "cannot list the unpacked pack: " + ec.message();
    return listing.str();
}

std::string listingMismatch(const std::filesystem::path& folder, const std::string& listing) {
    std::istringstream lines(listing);
    std::string line;
    int files = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::uint64_t size = 0;
        Stamp stamp = 0;
        std::string hash;
        // Taking exactly one space here leaves any further leading spaces to the name, which then
        // runs to the end of the line.
        if (!(fields >> size >> stamp >> hash) || fields.get() != ' ') return "its listing is damaged";
        std::string name;
        std::getline(fields, name);
        const std::filesystem::path file = folder / name;
        ++files;
        std::error_code ec;
        const std::uint64_t now = std::filesystem::file_size(file, ec);
        if (ec) return "'" + name + "' is missing";
        if (now != size) return "'" + name + "' is " + std::to_string(now) + " bytes, it was " + std::to_string(size);
        // A new time alone is no mismatch: a file that was copied or touched passes as long as its
        // content hashes the same.
        if (stampOf(file, ec) != stamp && contentHash(file) != hash) return "'" + name + "' was changed";
    }
    return files == 0 ? "its listing is empty" : "";
}

}  // namespace gs
