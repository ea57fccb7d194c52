#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bundles/bundle_settings.h"

struct zip;

namespace gs {

// A content pack's zip, opened read-only. Opening checks every entry before
// anything is read: absolute names, ".." parts and links are refused, and
// the entry count, total unpacked size and compression ratio are capped.
// Entries are read into memory or unpacked into one folder, never elsewhere.
class PackArchive {
public:
    // nullptr, with the reason in `error`, when the file is not a zip or breaks a rule.
    static std::unique_ptr<PackArchive> open(const std::filesystem::path& file, const PackLimits& limits,
                                             std::string& error);
    ~PackArchive();
    PackArchive(const PackArchive&) = delete;
    PackArchive& operator=(const PackArchive&) = delete;

    const std::vector<std::string>& files() const { return files_; }  // entries that are files, in archive order
    bool contains(const std::string& name) const;
    // The whole entry; nullopt with the reason in `error` when it is missing or damaged.
    std::optional<std::string> read(const std::string& name, std::string& error);
    // Writes every file entry below `folder` (created if need be), reading each
    // through, so a damaged or lying entry shows now. Nothing is ever written
    // outside `folder`. The first problem, or empty.
    std::string unpackInto(const std::filesystem::path& folder);

private:
    bool stream(const std::string& name, std::string& error, const std::function<void(const char*, size_t)>& sink);

    PackArchive(zip* archive, std::vector<std::string> files, std::unordered_map<std::string, std::uint64_t> indexOf)
        : archive_(archive), files_(std::move(files)), indexOf_(std::move(indexOf)) {}
    zip* archive_;
    std::vector<std::string> files_;
    std::unordered_map<std::string, std::uint64_t> indexOf_;  // every entry, folders too
};

// Why an entry name may not be used ("leaves the pack folder"), or empty when it is fine.
std::string entryNameProblem(const std::string& name);

}  // namespace gs
