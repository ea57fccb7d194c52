/*
 * Checks an unpacked pack by building its templates and scenes and by reading its picture headers.
 * checkPackFolder() is the complete run: it opens the folder as a bundle over the shipped assets,
 * then calls checkPackPictures() and checkPackData(). The picture check stops at its first
 * problem, while the data check gathers every error, so one run can report both kinds.
 */
#include "platform/bundles/pack_check.h"

#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/bundle_settings.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/scene_loader.h"
#include "platform/render/picture_header.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace gs {

std::vector<DataError> checkPackData(const AssetBundle& bundle) {
    World scratch;
    std::vector<DataError> errors;
    // A build can return errors and roots together, so both are handled each time: the errors are
    // kept and the roots are given up for destruction.
    auto keep = [&](LoadResult result) {
        errors.insert(errors.end(), result.errors.begin(), result.errors.end());
        for (GameObject* root : result.roots) scratch.destroy(root);
    };
    // Held in a batch throughout, so nothing built here ever wakes.
    scratch.beginBatch();
    for (const std::string& name : bundle.templateNames()) {
        const Template original = bundle.loadTemplate(name);
        keep(buildObjectTree(scratch, original.asset()->root, original.label(), nullptr, original.asset()->assets));
    }
    for (const std::string& path : bundle.scenePaths())
        keep(buildScene(scratch, *bundle.scene(path), bundle.labelOf(path), &bundle.assets()));
    // Has to come before endBatch(), so that the objects are gone by the time the batch that kept
    // them from waking ends.
    scratch.flushDestroyed();
    scratch.endBatch();
    return errors;
}

namespace {

// Ignores case, so "A.PNG" counts. The lambda takes unsigned char because tolower() is undefined
// for negative values.
bool namedAsPicture(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

}  // namespace

// Sets `error` only when walking the folder fails, and still returns the pictures found up to
// then.
std::vector<std::string> packPictures(const std::filesystem::path& folder, std::string& error) {
    std::vector<std::string> pictures;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        char first[kPictureHeaderBytes];
        std::ifstream in(it->path(), std::ios::binary);
        // A file shorter than the buffer fails the read, but gcount() still tells how many bytes
        // arrived. A file that cannot be opened gives 0, leaving its name to decide.
        in.read(first, sizeof first);
        if (namedAsPicture(it->path()) || looksLikePicture(std::string_view(first, static_cast<size_t>(in.gcount()))))
            pictures.push_back(it->path().lexically_relative(folder).generic_string());
    }
    if (ec) error = "cannot read the unpacked pack: " + ec.message();
    // Directory order is unspecified; sorting makes the first problem reported the same on each
    // run.
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

std::string checkPackPictures(const std::filesystem::path& folder, const PictureLimits& limits,
                              std::uint64_t decodedBudget) {
    std::string error;
    std::uint64_t decoded = 0;
    for (const std::string& name : packPictures(folder, error)) {
        std::string problem;
        const std::optional<PictureSize> size = readPictureSize(folder / name, problem);
        if (size) problem = pictureSizeProblem(*size, limits);
        if (!problem.empty()) return "the picture '" + name + "': " + problem;
        // Relies on readPictureSize() setting `problem` whenever it returns no size. The sum
        // catches pictures that each pass alone: with a budget of 100, sizes of 60 and 50 fail at
        // the second.
        decoded += size->decodedBytes();
        if (decoded > decodedBudget)
            return "its pictures decode to more than the " + std::to_string(decodedBudget) + " bytes a pack may unpack to";
    }
    return error;
}

std::vector<std::string> checkPackFolder(const std::filesystem::path& folder, const std::string& label, Assets& shipped,
                                         std::string* name) {
    // Declared before `assets`, which is built on it, so that it is destroyed after it.
    World scratch;
    Assets assets(scratch, folder, shipped, "pack");
    std::string error;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::open(folder, label, assets, error);
    if (!bundle) return {error};
    // Set as soon as the bundle opens, so the caller has the name even when problems follow.
    if (name) *name = bundle->name();
    std::vector<std::string> problems;
    const std::string pictures = checkPackPictures(folder, shipped.pictureLimits(), PackLimits().maxUnpackedBytes);
    if (!pictures.empty()) problems.push_back(assets.labelOf("") + pictures);
    for (const DataError& e : checkPackData(*bundle)) problems.push_back(e.what());
    return problems;
}

}  // namespace gs
