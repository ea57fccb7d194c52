/*
 * Builds packs in memory, takes them through the steps from zip to open bundle, and checks what
 * the bundle offers or why it was refused. The fixture writes the bytes to a file, unpacks them
 * into a new folder, makes an asset store for that folder and opens the bundle on it. The first
 * test follows a good pack until after it is closed. The second gives one broken pack per case and
 * checks the start of the error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/pack_archive.h"
#include "platform/bundles/pack_writer.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "support/temp_folder.h"
#include "support/test_pack.h"

namespace gs::test {
namespace {

class AssetBundles : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the pack stores go before the world they were
    // built on, and the folder with their files goes last.
    TempFolder folder;

    // Unpacks the zip as a download would, and opens what it unpacked to.
    std::shared_ptr<AssetBundle> open(const std::string& bytes, std::string& error) {
        const auto file = folder / "pack.zip";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        // The zip is overwritten each time, but each call unpacks into a folder of its own, so
        // files from an earlier pack cannot make up for ones missing in this one.
        const auto unpacked = folder / ("unpacked" + std::to_string(++opened));
        auto archive = PackArchive::open(file, PackLimits{}, error);
        // Without an archive the second half is not evaluated, which keeps the error from open().
        // Otherwise the result of unpacking becomes the error, and an empty text means success.
        if (!archive || !(error = archive->unpackInto(unpacked)).empty()) return nullptr;
        // The bundle is given a reference to this store, so the fixture keeps the store until the
        // test ends. Holding it by pointer keeps its address fixed while the vector grows.
        packAssets.push_back(std::make_unique<Assets>(world, unpacked, assetsOf(world), "pack"));
        return AssetBundle::open(unpacked, "pack.zip", *packAssets.back(), error);
    }
    int opened = 0;
    World world;
    std::vector<std::unique_ptr<Assets>> packAssets;
    // Takes the manifest as raw text, so a case can hold broken JSON or list files that are not in
    // the pack.
    std::string withManifest(const std::string& manifest, std::vector<std::pair<std::string, std::string>> files = {}) {
        PackWriter w;
        w.add("manifest.json", manifest);
        for (auto& [name, content] : files) w.add(name, content);
        return w.bytes();
    }
};

TEST_F(AssetBundles, TemplatesLoadByNameAndScenesAreListedUntilTheBundleCloses) {
    TestPack pack;
    pack.name = "showcase";
    pack.templates["crate"] = R"({"name":"Crate"})";
    pack.templates["barrel"] = R"({"name":"Barrel"})";
    pack.scenes["arena"] = "[]";
    std::string error;
    auto bundle = open(pack.bytes(), error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->name(), "showcase");
    EXPECT_EQ(bundle->scenePaths(), std::vector<std::string>{"scenes/arena.json"});
    // The names come back in alphabetical order, although crate was added first.
    EXPECT_EQ(bundle->templateNames(), (std::vector<std::string>{"barrel", "crate"}));
    Template crate = bundle->loadTemplate("crate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate.asset()->root["name"], "Crate");
    EXPECT_EQ(crate.path(), "templates/crate.json");
    EXPECT_EQ(crate.label(), "pack showcase: templates/crate.json");
    EXPECT_FALSE(bundle->loadTemplate("Crate")) << "names are the file names";
    EXPECT_TRUE(bundle->scene("arena"));
    // A scene can be asked for by its short name or by its path in the pack.
    EXPECT_TRUE(bundle->scene("scenes/arena.json"));

    bundle->close();
    EXPECT_FALSE(bundle->loadTemplate("barrel"));
    EXPECT_FALSE(bundle->scene("arena"));
    // The template taken out before close() still holds its data, while new requests to the closed
    // bundle come back empty.
    EXPECT_EQ(crate.asset()->root["name"], "Crate") << "what was taken out stays";
}

TEST_F(AssetBundles, ABrokenManifestOrListedFileIsRefusedNamingPackFileAndField) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    // A valid template file. Two copies in different folders give the clash of names, and used as
    // a scene it lacks the list of objects.
    const std::string crate = R"({"version":1,"root":{"name":"Crate"}})";
    // Faults in the manifest are reported under the zip's file name, and faults in a listed file
    // under the name the manifest gives, here p. Template names come from the file name without
    // its folder, so a/crate.json and b/crate.json collide and the second, templates[1], is
    // blamed.
    const Case cases[] = {
        {"bad JSON", withManifest("{\"version\":1,"), "pack pack.zip: manifest.json: bad JSON"},
        {"no name", withManifest(R"({"version":1})"), "pack pack.zip: manifest.json, field 'name': expected the pack's name"},
        {"odd name", withManifest(R"({"version":1,"name":"../x"})"),
         "pack pack.zip: manifest.json, field 'name': a pack name holds letters, digits, '_' and '-' only"},
        {"unknown version", withManifest(R"({"version":2,"name":"p"})"),
         "pack pack.zip: manifest.json, field 'version': version 2 is newer than this game reads (1)"},
        {"unknown field", withManifest(R"({"version":1,"name":"p","scene":[]})"),
         "pack pack.zip: manifest.json, field 'scene': unknown field"},
        {"listed path leaves the pack", withManifest(R"({"version":1,"name":"p","templates":["../crate.json"]})"),
         "pack pack.zip: manifest.json, field 'templates[0]': the path '../crate.json' leaves the pack folder"},
        {"two templates of one name",
         withManifest(R"({"version":1,"name":"p","templates":["a/crate.json","b/crate.json"]})",
                      {{"a/crate.json", crate}, {"b/crate.json", crate}}),
         "pack pack.zip: manifest.json, field 'templates[1]': a second file named 'crate'"},
        {"listed template missing", withManifest(R"({"version":1,"name":"p","templates":["templates/crate.json"]})"),
         "pack p: templates/crate.json: the pack has no file 'templates/crate.json'"},
        {"template without root",
         withManifest(R"({"version":1,"name":"p","templates":["templates/crate.json"]})",
                      {{"templates/crate.json", R"({"version":1,"objects":[]})"}}),
         "pack p: templates/crate.json, field 'root': a template needs one object \"root\""},
        {"scene without objects",
         withManifest(R"({"version":1,"name":"p","scenes":["scenes/arena.json"]})", {{"scenes/arena.json", crate}}),
         "pack p: scenes/arena.json, field 'objects': a scene needs a list \"objects\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(open(c.bytes, error)) << c.what;
        // Only the start is compared, so further detail may follow the expected text.
        EXPECT_TRUE(error.starts_with(c.error)) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace gs::test
