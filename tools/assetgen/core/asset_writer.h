#pragma once
// Saves pictures and sounds under the assets folder and keeps the list that becomes ASSETS.md.
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/synth.h"

namespace assetgen {

class AssetWriter {
public:
    explicit AssetWriter(std::string root);

    void picture(const std::string& path, const Canvas& canvas, const std::string& description, bool opaque = false);
    void sound(const std::string& path, const SoundBuffer& sound, const std::string& description);
    // Writes ASSETS.md: every file written so far with its size and description.
    void writeManifest();

    int failures() const { return failures_; }

private:
    struct Entry {
        std::string path;
        std::string size;
        std::string description;
        long bytes = 0;
    };

    bool prepare(const std::string& path);
    void record(const std::string& path, std::string size, const std::string& description);
    void fail(const std::string& path, const std::string& reason);

    std::string root_;
    std::vector<Entry> entries_;
    int failures_ = 0;
};

}  // namespace assetgen
