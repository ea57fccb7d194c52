/*
 * Tests LoadAssetBundles, which works through a list of packs one entry at a time. In object mode
 * it copies the named templates of each pack into the scene and releases the pack; in scene mode
 * it keeps the packs open so that their scenes can be loaded by name. The fixture serves small
 * packs made on the spot, loadList builds a downloads screen around the given entries, and
 * runUntilSettled runs frames until the list has finished or stopped. The tests then read the
 * screen, the list's fields, the log and the server's request count.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "download_lists.h"
#include "flow/load_asset_bundles.h"
#include "platform/bundles/bundle_service.h"
#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "platform/render/sprite_renderer.h"
#include "support/pack_server.h"
#include "support/temp_folder.h"
#include "support/test_game.h"
#include "support/test_pack.h"
#include "support/wait.h"

namespace gs::test {
namespace {

// Read in binary mode so that picture bytes arrive unchanged. A file that cannot be opened gives
// an empty string and no error here.
std::string shippedFile(const std::string& path) {
    std::ifstream in(defaultAssetsRoot() / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A pack of one or more templates, each a root object named after it in capitals.
TestPack packOf(const std::string& name, std::vector<std::string> templates) {
    // The template "crate" becomes an object "Crate", so a test can ask for a template by one name
    // and look for its copy by the other. Names must not be empty, as the first letter is replaced
    // in place.
    TestPack pack;
    pack.name = name;
    for (const std::string& t : templates) {
        std::string objectName = t;
        objectName[0] = static_cast<char>(std::toupper(objectName[0]));
        // Inactive and away from the origin on purpose: a copy that is active and stands at (1, 2,
        // 0) shows that the list switched it on and kept the template's position.
        pack.templates[t] = R"({"name":")" + objectName + R"(","active":false,"position":[1,2,0]})";
    }
    return pack;
}

class DownloadList : public ::testing::Test {
protected:
    // The game is declared last and so destroyed first, before the server and the cache folder
    // that it uses.
    TempFolder folder;
    PackServer server;
    std::unique_ptr<TestGame> game;

    void SetUp() override {
        server.serve("/crates.zip", packOf("crates", {"crate", "barrel"}).bytes());
        server.serve("/lamps.zip", packOf("lamps", {"lamp"}).bytes());
        server.serve("/rocks.zip", packOf("rocks", {"rock"}).bytes());
        // The arena's floor is the pack's own picture; its bumper is the game's shipped template.
        TestPack arena;
        // Scene mode needs a pack with a scene in it, and this one mixes a picture of its own with
        // a template from the game's assets.
        arena.name = "arena";
        arena.scenes["bonus_arena"] = R"([
            {"name":"ArenaFloor","components":[{"type":"SpriteRenderer","sprite":"sprites/floor.png"}]},
            {"template":"templates/match/bumper.json","name":"Bumper"}])";
        // The bytes are those of a shipped picture under a new name, which lets a test compare the
        // loaded sprite with the original.
        arena.files.emplace_back("sprites/floor.png", shippedFile("sprites/table/wall.png"));
        server.serve("/arena.zip", arena.bytes());
    }
    // Kept apart from SetUp so that a test can drop the game and start another on the same server
    // and cache folder, as a second launch would.
    void start() {
        EngineOptions options = TestGame::defaults();
        options.bundleCache = folder / "cache";
        options.packServer = server.url("/");
        game = std::make_unique<TestGame>(options);
    }

    // The fixture scene: the panels and texts of a downloads screen and a
    // LoadAssetBundles with these entries and further fields.
    void loadList(const std::string& entries, const std::string& fields = R"({"showContinue": true})") {
        // A game that the test has already started is kept; otherwise one is started here.
        if (!game) start();
        Json scene = Json::parse(R"({"version":1,"objects":[
            {"name":"Canvas","components":[{"type":"Canvas"},{"type":"RectTransform"}],"children":[
                {"id":"bar","name":"Bar","components":[{"type":"RectTransform"},{"type":"Image","imageType":"filled"}]},
                {"id":"percent","name":"Percent","components":[{"type":"RectTransform"},{"type":"Text"}]},
                {"id":"count","name":"Count","components":[{"type":"RectTransform"},{"type":"Text","text":"-"}]},
                {"id":"error","name":"Error","active":false,"components":[{"type":"RectTransform"}],"children":[
                    {"name":"Reason","components":[{"type":"RectTransform"},{"type":"Text"}]}]},
                {"id":"continue","name":"Continue","active":false,"components":[{"type":"RectTransform"}]},
                {"id":"loading","name":"Loading","components":[{"type":"RectTransform"}]}]},
            {"name":"Downloads","components":[{"type":"LoadAssetBundles",
                "errorDownloadDb":"#error","errorReasonText":"#error/Reason/Text","downloadProgress":"#bar/Image","downloadProgressText":"#percent/Text",
                "countText":"#count/Text","continueButtonSplash":"#continue","loadingObjGameplay":"#loading"}]}]})");
        // Index 1 is the Downloads object, after Canvas. Adding an object before it in the scene
        // above would put the entries on the wrong component.
        Json& component = scene["objects"][1]["components"][0];
        // The brackets are added here, so an empty string gives an empty list.
        component["assetBundleData"] = Json::parse("[" + entries + "]");
        // Fields given by the test win over those in the scene above, which is how one test sets
        // downloadProgressText to null.
        component.update(Json::parse(fields));
        game->loadJson(scene.dump());
    }
    // Looked up afresh on each call. A kept reference would not outlive the scene, which goes away
    // when another one is loaded.
    LoadAssetBundles& list() { return game->component<LoadAssetBundles>("Downloads"); }
    // Looks at the object's own switch only and ignores its parents, unlike a check of
    // activeInHierarchy.
    bool shown(const std::string& path) { return game->get(path).activeSelf(); }

    void runUntilSettled() { ASSERT_TRUE(runUntilListsSettle(*game, {"Downloads"})); }
    // The log without the lines that begin with "BUNDLES:" or "SCENE:", so that the list's own
    // messages can be compared in order.
    std::vector<std::string> logged() {
        std::vector<std::string> texts;
        for (const Log::Line& line : game->log().lines())
            if (line.text.rfind("BUNDLES:", 0) != 0 && line.text.rfind("SCENE:", 0) != 0) texts.push_back(line.text);
        return texts;
    }
};


TEST_F(DownloadList, ObjectModeCopiesTheNamedTemplatesOfEachPackThenShowsTheContinueButton) {
    TestPack crates = packOf("crates", {"crate", "barrel"});
    crates.templates["crate"] = R"({"name":"Crate","active":false,"position":[1,2,0],
        "components":[{"type":"SpriteRenderer","sprite":"sprites/crate.png"}]})";
    crates.files.emplace_back("sprites/crate.png", shippedFile("sprites/table/wall.png"));
    // Serving the same path again replaces the pack from SetUp, and it has to happen before
    // loadList starts the download.
    server.serve("/crates.zip", crates.bytes());
    loadList(R"({"bundleName":"Crates","url":"crates.zip","prefabName":["crate","barrel"]},
               {"bundleName":"Lamps","url":"lamps.zip","prefabName":["lamp"]})");
    game->frames(1);
    // The count is the current position plus one over the length of the list, so the first of two
    // entries reads "1/2" while it is still on its way.
    EXPECT_EQ(game->component<Text>("Canvas/Count").text, "1/2");
    runUntilSettled();
    for (const char* copy : {"Crate", "Barrel", "Lamp"}) {
        ASSERT_TRUE(game->find(copy)) << copy;
        EXPECT_TRUE(game->get(copy).activeSelf()) << copy;
        EXPECT_EQ(game->get(copy).transform().position(), glm::vec3(1, 2, 0)) << "at the template's own place";
    }
    EXPECT_TRUE(game->component<SpriteRenderer>("Crate").sprite) << "with the pack's own picture";
    EXPECT_EQ(game->component<Text>("Canvas/Count").text, "2/2");
    EXPECT_TRUE(shown("Canvas/Continue"));
    EXPECT_FALSE(shown("Canvas/Loading"));
    EXPECT_FALSE(shown("Canvas/Error"));
    // After its objects are copied, an entry lets go of the download and closes the pack, but
    // keeps the handle to the closed pack.
    const AssetBundleData& first = list().assetBundleData[0];
    EXPECT_FALSE(first.www) << "released";
    ASSERT_TRUE(first.assetbundle);
    EXPECT_FALSE(first.assetbundle->isOpen());
    // The order of the lines shows that the entries run strictly one after the other: "Spawned"
    // for crates comes before the second download starts.
    EXPECT_EQ(logged(), (std::vector<std::string>{"Dowloading Started", "0 Check ValueOfLoop", "PrefebNamecrate",
                                                  "AssetBundleObj: Crate", "PrefebNamebarrel", "AssetBundleObj: Barrel",
                                                  "BundleName: crates", " Spawned", "Dowloading Started",
                                                  "1 Check ValueOfLoop", "PrefebNamelamp", "AssetBundleObj: Lamp",
                                                  "BundleName: lamps", " Spawned"}));
}

TEST_F(DownloadList, CacheVersionsAreTheBaseTimesThePositionSoRaisingItRefetchesAllButTheFirst) {
    // With no templates named there is nothing to copy, so the entries serve only to be downloaded
    // and cached.
    const std::string three = R"({"url":"crates.zip","prefabName":[]},{"url":"lamps.zip","prefabName":[]},
                                 {"url":"rocks.zip","prefabName":[]})";
    // Scene mode holds each download, so their versions can be read afterwards.
    const std::string five = R"({"version": 5, "canLoadScene": true})";
    loadList(three, five);
    runUntilSettled();
    std::vector<int> versions;
    for (const AssetBundleData& entry : list().assetBundleData) versions.push_back(entry.www->version());
    // Base 5 times the positions 0, 1 and 2.
    EXPECT_EQ(versions, (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(server.requests(), 3);

    // The old game is destroyed before the next one opens the same cache folder; only the files in
    // that folder carry over.
    game.reset();
    start();
    loadList(three, five);
    runUntilSettled();
    EXPECT_EQ(server.requests(), 3) << "a second visit takes every entry from the cache";

    game.reset();
    start();
    loadList(three, R"({"version": 6, "canLoadScene": true})");
    runUntilSettled();
    // Base 6 gives the versions 0, 6 and 12 against the cached 0, 5 and 10. Only entry 0 still
    // matches, so two more requests join the first three.
    EXPECT_EQ(server.requests(), 5) << "entry 0 keeps version 0; entries 1 and 2 come again";
}

// With no entries the position is already past the end, so one frame is enough to reach the
// finished state without asking the server for anything.
TEST_F(DownloadList, AnEmptyListFinishesAtOnce) {
    loadList("");
    game->frames(1);
    EXPECT_TRUE(shown("Canvas/Continue"));
    EXPECT_FALSE(shown("Canvas/Loading"));
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(game->component<Text>("Canvas/Count").text, "-") << "nothing to count";
}

// The list stops where it fails. Copies already made stay, the third entry is never reached, and
// the position stays on the failed entry, here 1, which the count shows as "2/3".
TEST_F(DownloadList, AFailingSecondEntryKeepsTheFirstOnesCopiesAndShowsTheErrorPanel) {
    loadList(R"({"url":"crates.zip","prefabName":["crate"]},{"url":"missing.zip","prefabName":["lamp"]},
               {"url":"lamps.zip","prefabName":["lamp"]})");
    runUntilSettled();
    EXPECT_TRUE(game->find("Crate"));
    EXPECT_FALSE(game->find("Lamp"));
    EXPECT_TRUE(shown("Canvas/Error"));
    EXPECT_FALSE(shown("Canvas/Continue"));
    EXPECT_TRUE(shown("Canvas/Loading"));
    EXPECT_EQ(game->component<Text>("Canvas/Count").text, "2/3");
    EXPECT_EQ(list().indexOfDownloadableFiles, 1);
    // The panel says why, in the download's own words as a sentence.
    EXPECT_EQ(list().assetBundleData[1].www->error(), "the server answered HTTP 404");
    // Only the first letter differs from the download's own error: it is raised to start a
    // sentence on the panel.
    EXPECT_EQ(game->component<Text>("Canvas/Error/Reason").text, "The server answered HTTP 404");
}

TEST_F(DownloadList, ARefusedPackIsADownloadError) {
    TestPack hostile = packOf("crates", {"crate"});
    // The path climbs out of the pack's own folder. One such file refuses the whole pack, so the
    // sound template beside it is not copied either.
    hostile.files.emplace_back("../../outside.json", "{}");
    server.serve("/crates.zip", hostile.bytes());
    loadList(R"({"url":"crates.zip","prefabName":["crate"]})");
    runUntilSettled();
    EXPECT_TRUE(shown("Canvas/Error"));
    EXPECT_FALSE(game->find("Crate"));
}

// Templates are copied in the order in which they are named. "crate" is there, "lamp" is not, so
// neither "barrel" nor the second entry gets its turn. The download itself went through, which is
// why the error panel stays hidden and the list still counts as settled at entry 0.
TEST_F(DownloadList, ATemplateThePackLacksStopsWithoutTheErrorPanel) {
    loadList(R"({"url":"crates.zip","prefabName":["crate","lamp","barrel"]},{"url":"lamps.zip","prefabName":["lamp"]})");
    runUntilSettled();
    EXPECT_TRUE(game->find("Crate"));
    EXPECT_FALSE(game->find("Barrel"));
    EXPECT_FALSE(game->find("Lamp"));
    EXPECT_FALSE(shown("Canvas/Error"));
    EXPECT_FALSE(shown("Canvas/Continue"));
    EXPECT_EQ(list().indexOfDownloadableFiles, 0);
}

// Scene mode does not copy templates, so the name given here is not in the pack and does no harm.
// The pack and its download both stay held, because the scene is loaded from the pack later.
TEST_F(DownloadList, SceneModeKeepsEachPackOpenAndLogsItsScenes) {
    loadList(R"({"url":"arena.zip","prefabName":["ignored"]})", R"({"canLoadScene": true, "showContinue": true})");
    runUntilSettled();
    const AssetBundleData& entry = list().assetBundleData[0];
    ASSERT_TRUE(entry.assetbundle);
    EXPECT_TRUE(entry.assetbundle->isOpen());
    EXPECT_TRUE(entry.www) << "the download stays held";
    EXPECT_TRUE(shown("Canvas/Continue"));
    const std::vector<std::string> lines = logged();
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), (std::vector<std::string>{"1", "scenes/bonus_arena.json"}));
}

TEST_F(DownloadList, AnOpenPacksSceneOpensByNameWithItsOwnPicturesAndTheGamesTemplates) {
    loadList(R"({"url":"arena.zip","prefabName":[]})", R"({"canLoadScene": true})");
    runUntilSettled();
    // The button is given the name of a scene that exists only in the open pack; the frame after
    // it carries out the change.
    list().BtnContinue("bonus_arena");
    game->frames(1);
    EXPECT_EQ(game->engine().scenes().currentName(), "bonus_arena");
    EXPECT_FALSE(game->find("Downloads"));
    const Sprite floor = game->component<SpriteRenderer>("ArenaFloor").sprite;
    ASSERT_TRUE(floor) << "the pack's picture";
    // The pack's floor.png was made from the bytes of wall.png, so equal widths show that the
    // right picture was decoded.
    EXPECT_EQ(floor.width(), Sprite::load(game->assets(), "sprites/table/wall.png").width());
    EXPECT_TRUE(game->component<SpriteRenderer>("Bumper").sprite) << "the shipped template's picture";

    // Played again by name once the downloads scene has gone, as a rematch does.
    game->engine().scenes().load("bonus_arena");
    game->frames(1);
    // ArenaFloor could be left over from the first showing, so the count of loads is what proves
    // that the scene was opened a second time.
    EXPECT_EQ(game->engine().scenes().loadCount(), 2);
    EXPECT_TRUE(game->find("ArenaFloor"));
}

TEST_F(DownloadList, ATemplateWithADataErrorRefusesThePackNamingPackFileObjectAndField) {
    TestPack broken = packOf("crates", {"crate"});
    // The picture named here is not in the pack, and that must be found while the pack is taken
    // in, before an object is made from it.
    broken.templates["crate"] = R"({"name":"Crate","components":[{"type":"SpriteRenderer","sprite":"sprites/none.png"}]})";
    server.serve("/crates.zip", broken.bytes());
    loadList(R"({"url":"crates.zip","prefabName":["crate"]})");
    runUntilSettled();
    EXPECT_TRUE(shown("Canvas/Error"));
    EXPECT_FALSE(game->find("Crate"));
    const std::string error = list().assetBundleData[0].www->error();
    // Only the beginning is compared, so further detail may follow the picture's name.
    EXPECT_TRUE(error.starts_with("pack crates refused: pack crates: templates/crate.json: object 'Crate', field "
                                  "'SpriteRenderer.sprite': cannot load the picture 'sprites/none.png'"))
        << error;
}

TEST_F(DownloadList, TheBarAndPercentFollowTheCurrentDownload) {
    // The server holds the download part way, which keeps the progress between 0 and 1 and still
    // for as long as the checks need.
    server.setFault(Fault::Stall);
    loadList(R"({"url":"crates.zip","prefabName":[]})");
    game->frames(1);
    // The progress stays at 0 until the first bytes arrive. Should the wait run out, the check for
    // more than 0 below fails.
    gs::test::waitUntil([&] {
        game->frames(1);
        return list().assetBundleData[0].www->progress() > 0.0f;
    });
    // One more frame lets the bar and the text take up the progress that ended the wait. As the
    // download is stalled, exact comparison with the value read next is possible.
    game->frames(1);
    const float progress = list().assetBundleData[0].www->progress();
    EXPECT_GT(progress, 0.0f);
    EXPECT_LT(progress, 1.0f);
    EXPECT_EQ(game->component<Image>("Canvas/Bar").fillAmount, progress);
    EXPECT_EQ(game->component<Text>("Canvas/Percent").text, std::to_string(static_cast<int>(progress * 100)) + "%");

    game->get("Canvas/Bar").setActive(false);  // a hidden bar is left alone
    // A marker that the display would overwrite if it still ran, which shows that hiding the bar
    // stops the percentage as well.
    game->component<Text>("Canvas/Percent").text = "left";
    game->frames(1);
    EXPECT_EQ(game->component<Text>("Canvas/Percent").text, "left");
}

// Rounding would show "100%" for 0.999 while bytes are still missing; cutting 99.9 to 99 keeps 100
// for a progress of 1.
TEST(DownloadPercent, IsCutTowardZeroSoOnlyAFinishedDownloadShows100) {
    struct Case {
        float progress;
        const char* text;
    };
    for (const Case c : {Case{0.0f, "0%"}, Case{0.45f, "45%"}, Case{0.999f, "99%"}, Case{1.0f, "100%"}})
        EXPECT_EQ(LoadAssetBundles::percentText(c.progress), c.text) << c.progress;
}

// A missing text field must not bring the scene down: the display gives up for that frame and
// leaves "Catch" in the log.
TEST_F(DownloadList, WithoutTheProgressTextTheDisplayLogsCatch) {
    loadList(R"({"url":"crates.zip","prefabName":[]})", R"({"downloadProgressText": null})");
    game->frames(1);
    EXPECT_TRUE(game->log().contains(Log::Level::Info, "Catch"));
}

}  // namespace
}  // namespace gs::test
