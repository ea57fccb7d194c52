/*
 * Checks the game's data by building it in a world and writes out the problems it finds. The
 * folder is walked first to sort paths into data files and packs; then come component types,
 * settings, strings, data files and packs, all adding to one error count. Scene and template
 * errors pass through a tally first, so that repeats of a template's fault count once.
 */
#include "platform/app/validate.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/app/template_error_tally.h"
#include "platform/bundles/pack_check.h"
#include "platform/core/component_registry.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/picture_limits.h"
#include "platform/data/scene_loader.h"
#include "platform/physics/physics_layers.h"
#include "platform/ui/strings.h"

namespace gs {

namespace {
constexpr const char* kPacksFolder = "packs";  // assets/packs/<name>/: the content packs' folders

// The layer names and collision matrix of settings.json, read as the physics reads them.
int reportLayerSettings(const World& world, std::ostream& out) {
    // Without an application there are no settings to read, which counts as no errors.
    const Application* app = world.service<Application>();
    if (!app) return 0;
    const std::vector<std::string> problems = PhysicsLayers().read(app->settingsDocument());
    for (const std::string& problem : problems) out << problem << "\n";
    return static_cast<int>(problems.size());
}

// The picture caps of settings.json, read as the engine reads them.
int reportPictureSettings(const World& world, std::ostream& out) {
    const Application* app = world.service<Application>();
    if (!app || !app->settingsDocument().is_object()) return 0;
    try {
        // Only the exception matters, the limits read are dropped. It ends the read, so this
        // section adds at most one error.
        PictureLimits::fromJson(app->settingsDocument().value("pictures", Json()), "settings.json");
    } catch (const DataError& e) {
        out << e.what() << "\n";
        return 1;
    }
    return 0;
}
}  // namespace

int validateAssets(World& world, std::ostream& out) {
    // Every picture is decoded, so that a damaged one is reported too.
    assetsOf(world).setDecodesPictures(true);
    const std::filesystem::path& folder = assetsOf(world).root();
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    std::vector<std::filesystem::path> packs;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A content pack's paths lead into its own folder first: it is checked as a pack.
        if (it->is_directory() && it->path().parent_path() == folder / kPacksFolder) {
            packs.push_back(it->path());
            // Keeps the walk out of the pack, so its files do not also land in files.
            it.disable_recursion_pending();
        } else if (it->is_regular_file() && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    if (ec) {
        out << folder.string() << ": cannot read the assets folder: " << ec.message() << "\n";
        return 1;
    }
    // The order of a directory walk is unspecified; sorting keeps the report in the same order
    // from run to run.
    std::sort(files.begin(), files.end());

    int errors = 0;
    for (const std::string& fault : componentTypes().problems()) {
        out << "program: " << fault << "\n";
        ++errors;
    }
    errors += reportLayerSettings(world, out);
    errors += reportPictureSettings(world, out);
    for (const std::string& problem : Strings().loadFolder(folder / "strings")) {
        out << problem << "\n";
        ++errors;
    }
    int checked = 0;
    TemplateErrorTally dataErrors;
    // Held in a batch for the whole run, so nothing built here ever wakes.
    world.beginBatch();
    for (const auto& file : files) {
        const std::string label = std::filesystem::relative(file, folder).string();
        LoadResult result;
        try {
            const Json doc = readDataFile(file, label);
            if (doc.contains("objects"))
                result = buildScene(world, doc, label);
            else if (doc.contains("root"))
                result = buildObjectTree(world, doc["root"], label, nullptr);
            else
                continue;
        } catch (const DataError& e) {
            // An exception still leaves the file counted as checked, with one error, while a
            // readable file with neither objects nor root is skipped uncounted.
            result.errors.push_back(e);
        }
        ++checked;
        for (const DataError& e : result.errors) dataErrors.add(e, label);
        // The objects go before the next file is built and before the batch ends, so none is left
        // for endBatch to wake.
        for (GameObject* root : result.roots) world.destroy(root);
        world.flushDestroyed();
    }
    world.endBatch();
    // A template error repeated by 3 placements gives 4 entries in the tally but adds 1 here.
    errors += dataErrors.write(out);
    std::sort(packs.begin(), packs.end());
    for (const auto& pack : packs) {
        // A pack counts as one file here, however many it holds: 10 data files and 2 packs give
        // "12 files".
        ++checked;
        for (const std::string& problem : checkPackFolder(pack, pack.filename().string(), assetsOf(world))) {
            out << problem << "\n";
            ++errors;
        }
    }
    out << "validate: " << checked << " files, " << errors << " errors\n";
    return errors;
}

}  // namespace gs
