#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace gs {

// Downloaded packs on disk, unpacked, keyed by address and version number.
// Each address has a folder of its own holding one folder per stored version,
// and beside it the listing of its files (cache_listing.h). A pack enters it
// only complete and checked, by an atomic rename of the folder it was unpacked
// into, so a cut or killed download never leaves a damaged entry; one damaged
// on disk later no longer matches its listing and counts as no entry. Storing
// a version removes the address's others.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The folder of the stored pack of this address and version, when there is
    // one that still matches its listing. One that does not is removed, and
    // `damage` (when given) says what was wrong with it.
    std::optional<std::filesystem::path> find(const std::string& address, int version, std::string* damage = nullptr);
    // A new, unused name in the address's folder for work in progress ("download", "unpack").
    std::filesystem::path partName(const std::string& address, int version, const std::string& kind);
    // Moves a checked, unpacked pack and the file listing it (listFolder) into
    // place and removes the address's other versions. False, with the reason
    // in `error`, when the disk refuses.
    bool store(const std::string& address, int version, const std::filesystem::path& unpacked,
               const std::filesystem::path& listing, std::string& error);
    // Removes one entry (found unusable when opened).
    void remove(const std::string& address, int version);
    // Removes every pack and everything in progress. False when something could not be removed.
    bool clear();

private:
    std::filesystem::path folderOf(const std::string& address) const;
    std::filesystem::path root_;
};

}  // namespace gs
