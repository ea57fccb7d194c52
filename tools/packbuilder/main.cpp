// packbuilder: makes a content pack (a zip) from a folder under assets/packs/.
// Usage: packbuilder <pack folder> <pack.zip>. The pack goes through the same
// checks the game makes when it downloads one, so a pack that builds will open.
#include <cstdio>
#include <filesystem>

#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/pack_archive.h"
#include "platform/bundles/pack_writer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: packbuilder <pack folder> <pack.zip>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path output = argv[2];
    const std::string name = folder.filename().string();
    const std::filesystem::path unfinished = output.string() + ".part";
    try {
        std::filesystem::create_directories(output.parent_path());
        gs::PackWriter::fromFolder(folder).write(unfinished);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "packbuilder: %s\n", e.what());
        return 1;
    }
    // Unpacked and opened as a download is, then let go.
    const std::filesystem::path unpacked = output.string() + ".unpacked";
    std::string error;
    std::shared_ptr<gs::AssetBundle> pack;
    std::unique_ptr<gs::PackArchive> archive = gs::PackArchive::open(unfinished, gs::PackLimits{}, error);
    if (archive) error = archive->unpackInto(unpacked);
    if (error.empty()) pack = gs::AssetBundle::open(unpacked, output.filename().string(), error);
    std::filesystem::remove_all(unpacked);
    if (pack && pack->name() != name) error = "pack " + name + ": manifest.json, field 'name': expected \"" + name + "\", the folder's name";
    if (!error.empty()) {
        std::fprintf(stderr, "packbuilder: %s\n", error.c_str());
        std::filesystem::remove(unfinished);
        return 1;
    }
    std::filesystem::rename(unfinished, output);
    std::printf("packbuilder: %s (%zu templates, %zu scenes)\n", output.string().c_str(), pack->templateNames().size(),
                pack->scenePaths().size());
    return 0;
}
