#include "core/asset_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/wav.h"

namespace assetgen {

namespace fs = std::filesystem;

AssetWriter::AssetWriter(std::string root) : root_(std::move(root)) {}

bool AssetWriter::prepare(const std::string& path) {
    std::error_code ec;
    fs::create_directories(fs::path(root_ + "/" + path).parent_path(), ec);
    if (ec) fail(path, ec.message());
    return !ec;
}

void AssetWriter::fail(const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), reason.c_str());
    ++failures_;
}

void AssetWriter::record(const std::string& path, std::string size, const std::string& description) {
    std::error_code ec;
    const auto bytes = fs::file_size(root_ + "/" + path, ec);
    entries_.push_back({path, std::move(size), description, ec ? 0 : static_cast<long>(bytes)});
}

void AssetWriter::picture(const std::string& path, const Canvas& canvas, const std::string& description, bool opaque) {
    if (!prepare(path)) return;
    std::string error;
    if (!savePng(canvas, root_ + "/" + path, opaque, error)) return fail(path, error);
    record(path, std::to_string(canvas.width()) + "x" + std::to_string(canvas.height()),
           opaque ? description + " (opaque)" : description);
}

void AssetWriter::sound(const std::string& path, const SoundBuffer& sound, const std::string& description) {
    if (!prepare(path)) return;
    std::string error;
    if (!saveWav(sound.samples(), root_ + "/" + path, error)) return fail(path, error);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f s", static_cast<double>(sound.size()) / kSampleRate);
    record(path, seconds, description);
}

void AssetWriter::writeManifest() {
    std::map<std::string, std::vector<const Entry*>> byFolder;
    long total = 0;
    for (const Entry& e : entries_) {
        byFolder[fs::path(e.path).parent_path().string()].push_back(&e);
        total += e.bytes;
    }
    std::ofstream out(root_ + "/ASSETS.md");
    out << "# Pictures and sounds\n\n"
        << "Made by `tools/assetgen` (run `assetgen <assets folder>`); do not edit these files by hand.\n"
        << "Pictures are PNG with transparency unless marked opaque; sounds are 16-bit mono WAV at "
        << kSampleRate << " Hz.\n"
        << "Total size: " << (total + 512) / 1024 << " KB in " << entries_.size() << " files.\n";
    for (const auto& [folder, entries] : byFolder) {
        out << "\n## " << folder << "\n\n| File | Size | Description |\n|---|---|---|\n";
        for (const Entry* e : entries)
            out << "| " << fs::path(e->path).filename().string() << " | " << e->size << " | " << e->description
                << " |\n";
    }
    if (!out) fail("ASSETS.md", "write failed");
}

}  // namespace assetgen
