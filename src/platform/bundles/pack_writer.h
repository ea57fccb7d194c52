#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace gs {

// Writes a pack archive (a zip): the pack builder's output, and the packs tests make.
// Entries keep a fixed time stamp, so the same input gives the same bytes.
class PackWriter {
public:
    // Every file below `folder`, named by its path inside it ("sprites/crate.png"),
    // in name order. Throws std::runtime_error on a link or an unusable name.
    static PackWriter fromFolder(const std::filesystem::path& folder);

    void add(std::string name, std::string bytes);
    // A symbolic link entry, which packs must never hold (for tests of the reader).
    void addLink(std::string name, std::string target);

    // The finished archive; throws std::runtime_error when libzip refuses.
    std::string bytes() const;
    void write(const std::filesystem::path& file) const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
        bool link = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace gs
