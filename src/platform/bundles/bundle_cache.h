#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace gs {

// Downloaded packs on disk, unpacked, keyed by address and version number.
// Each address has a folder of its own holding one folder per stored version.
// A pack enters it only complete and checked, by an atomic rename of the
// folder it was unpacked into, so a cut or killed download never leaves a
// damaged entry. Storing a version removes the address's others.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The folder of the stored pack of this address and version, when there is one.
    std::optional<std::filesystem::path> find(const std::string& address, int version) const;
    // A new, unused name in the address's folder for work in progress ("download", "unpack").
    std::filesystem::path partName(const std::string& address, int version, const std::string& kind);
    // Moves a checked, unpacked pack into place and removes the address's other
    // versions. False, with the reason in `error`, when the disk refuses.
    bool store(const std::string& address, int version, const std::filesystem::path& unpacked, std::string& error);
    // Removes one entry (found unusable when opened).
    void remove(const std::string& address, int version);
    // Removes every pack and everything in progress. False when something could not be removed.
    bool clear();

private:
    std::filesystem::path folderOf(const std::string& address) const;
    std::filesystem::path root_;
};

}  // namespace gs
