// packbuilder: makes a content pack (a zip) from a folder under assets/packs/.
// Usage: packbuilder <pack folder> <pack.zip>. The pack goes through the same
// checks the game makes when it downloads one, so a pack that builds will open.
#include <cstdio>
#include <filesystem>

#include "platform/bundles/pack_archive.h"
#include "platform/bundles/pack_check.h"
#include "platform/bundles/pack_writer.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"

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
    // Unpacked and checked as a download is, then let go.
    const std::filesystem::path unpacked = output.string() + ".unpacked";
    std::vector<std::string> problems;
    std::string packName;
    std::string error;
    std::unique_ptr<gs::PackArchive> archive = gs::PackArchive::open(unfinished, gs::PackLimits{}, error);
    if (archive) error = archive->unpackInto(unpacked);
    if (!error.empty()) {
        problems.push_back(error);
    } else {
        gs::World world;
        gs::Assets shipped(world);
        problems = gs::checkPackFolder(unpacked, output.filename().string(), shipped, &packName);
    }
    std::filesystem::remove_all(unpacked);
    if (problems.empty() && packName != name)
        problems.push_back("pack " + name + ": manifest.json, field 'name': expected \"" + name + "\", the folder's name");
    if (!problems.empty()) {
        for (const std::string& problem : problems) std::fprintf(stderr, "packbuilder: %s\n", problem.c_str());
        std::filesystem::remove(unfinished);
        return 1;
    }
    std::filesystem::rename(unfinished, output);
    std::printf("packbuilder: %s\n", output.string().c_str());
    return 0;
}
