#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace gs {

// Downloaded packs on disk, keyed by address and version number. Each address
// has a folder of its own; a pack enters it only complete and checked, by an
// atomic rename of its temporary file, so a cut or killed download never
// leaves a damaged entry. Storing a version removes the address's others.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The stored pack of this address and version, when there is one.
    std::optional<std::filesystem::path> find(const std::string& address, int version) const;
    // A new, unused file name in the address's folder for a download in progress.
    std::filesystem::path temporaryFile(const std::string& address, int version);
    // Moves a complete, checked download into place and removes the address's
    // other versions. False, with the reason in `error`, when the disk refuses.
    bool store(const std::string& address, int version, const std::filesystem::path& temporary, std::string& error);
    // Removes one entry (found damaged when opened).
    void remove(const std::string& address, int version);
    // Removes every pack and every download in progress. False when something could not be removed.
    bool clear();

private:
    std::filesystem::path folderOf(const std::string& address) const;
    std::filesystem::path root_;
};

}  // namespace gs
