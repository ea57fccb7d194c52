// Runs the real program, built beside this test (<build>/gapshot).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "platform/core/log.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_loader.h"
#include "platform/prefs/pref_store.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace gs::test {
namespace {

// The status is the exit code, or -1 when the pipe could not be opened or the command did not exit
// normally.
struct Outcome {
    int status;
    std::string out;
};

// Starts from this test's own executable, so the working directory does not matter; the two parent
// steps drop the file name and then "tests".
std::filesystem::path program() {
    // This test is <build>/tests/test_app.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "gapshot";
}

// Runs the program with the arguments (and environment assignments before
// it); stdout is kept, the log on stderr dropped.
Outcome run(const std::string& arguments, const std::string& environment = "") {
    // The environment text stands unquoted in front, so it can also be a wrapping command such as
    // "timeout 20". The arguments reach the shell as they are, so callers must quote paths and
    // values with spaces themselves.
    const std::string command = environment + " '" + program().string() + "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    char buffer[4096];
    // Reads to the end of the output before pclose, so the program is not cut off while it is
    // still writing.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code, which has to be taken out of it.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

Json parse(const Outcome& r) {
    try {
        return Json::parse(r.out);
    } catch (const Json::exception& e) {
        // Records the failure without throwing, and shows only the first 400 characters, as a
        // whole document may be very long.
        ADD_FAILURE() << "not one JSON document: " << e.what() << "\n" << r.out.substr(0, 400);
        return Json::object();
    }
}

class Program : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test's body, so a missing build shows as one
    // clear message.
    void SetUp() override {
        if (!std::filesystem::exists(program())) GTEST_FAIL() << program() << " is missing: build the gapshot target first";
    }
    TempFolder folder;
    // Built from the folder, which must therefore be declared before it. Each test has its own
    // fixture object and so its own store.
    const std::string prefs = "--prefs '" + (folder / "prefs.db").string() + "'";
};

TEST_F(Program, InspectPrintsOneDocumentOfTheRun) {
    // Without a path after it, --inspect writes the document to stdout, where run() picks it up.
    const Outcome r = run("--headless --scene 1 --seconds 1 --inspect " + prefs);
    ASSERT_EQ(r.status, 0);
    const Json doc = parse(r);
    EXPECT_EQ(doc["scene"], (Json{{"index", 1}, {"name", "menu"}}));
    // One second comes to 60 frames, and the clock must then read exactly 1.0.
    EXPECT_EQ(doc["frame"], 60);
    EXPECT_EQ(doc["time"], 1.0);
    EXPECT_TRUE(doc["prefs"].is_object());
    EXPECT_TRUE(doc["sounds"].is_array());
    EXPECT_TRUE(doc["links"].is_array());
    ASSERT_TRUE(doc["objects"].is_array());
    // Stops here on an empty list, since the loop below would then pass without checking anything.
    ASSERT_FALSE(doc["objects"].empty());
    for (const Json& object : doc["objects"]) {
        EXPECT_TRUE(object["path"].is_string());
        EXPECT_TRUE(object["active"].is_boolean());
        EXPECT_TRUE(object["activeInHierarchy"].is_boolean());
        EXPECT_TRUE(object["tag"].is_string());
        EXPECT_TRUE(object["position"].is_array() && object["position"].size() == 3);
        ASSERT_TRUE(object["components"].is_object()) << object["path"];
        for (const auto& [type, fields] : object["components"].items())
            EXPECT_TRUE(fields.is_object() && fields["enabled"].is_boolean()) << object["path"] << " " << type;
    }
    ASSERT_TRUE(doc["log"].is_array());
    for (const Json& line : doc["log"]) {
        EXPECT_TRUE(line["level"] == "info" || line["level"] == "warning" || line["level"] == "error") << line;
        EXPECT_TRUE(line["text"].is_string());
    }
}

TEST_F(Program, PreferenceOptionsAreStoredBeforeTheFirstScene) {
    const std::string document = (folder / "doc.json").string();
    // The values cover a negative number, a text with a space, quoted whole so that it stays one
    // argument, and an empty text after the equals sign.
    const Outcome r = run("--headless --frames 1 " + prefs +
                      " --pref-int coreTestCoins=250 --pref-int coreTestLevel=-3 --pref-text 'coreTestName=Ann Lee'"
                      " --pref-text coreTestEmpty= --inspect '" + document + "'");
    ASSERT_EQ(r.status, 0);
    // With a path given, the document goes to the file and stdout stays empty.
    EXPECT_EQ(r.out, "");
    std::ifstream in(document);
    const Json stored = Json::parse(in)["prefs"];
    EXPECT_EQ(stored["coreTestCoins"], 250);
    EXPECT_EQ(stored["coreTestLevel"], -3);
    EXPECT_EQ(stored["coreTestName"], "Ann Lee");
    EXPECT_EQ(stored["coreTestEmpty"], "");

    Log log;
    // Opens the store again after the program has ended, which shows that the values reached the
    // file and not just the document.
    const auto reopened = PrefStore::openFile(folder / "prefs.db", log);
    EXPECT_EQ(reopened->getInt("coreTestCoins"), 250);
    EXPECT_EQ(reopened->getString("coreTestName"), "Ann Lee");
}

TEST_F(Program, TheSameSeedAndInputGiveTheSameRun) {
    // A drag and release followed by the escape key, all within the three seconds of the run.
    const std::filesystem::path script = folder / "input.jsonl";
    std::ofstream(script) << R"({"t":0.5,"pointer":"down","x":360,"y":1000}
{"t":0.8,"pointer":"move","x":380,"y":900}
{"t":1.0,"pointer":"up","x":380,"y":900}
{"t":1.5,"key":"escape"}
)";
    std::string first;
    for (int i = 0; i < 2; ++i) {
        // A fresh store at the same place, so the runs start alike.
        const std::filesystem::path store = folder / "store";
        std::filesystem::remove_all(store);
        std::filesystem::create_directory(store);
        const Outcome r = run("--headless --scene 2 --seconds 3 --seed 7 --input '" + script.string() + "' --prefs '" +
                          (store / "prefs.db").string() + "' --inspect");
        ASSERT_EQ(r.status, 0);
        // Two empty outputs would compare as equal, so an empty one is refused first.
        ASSERT_FALSE(r.out.empty());
        // The first run sets the expected text; the second must match it byte for byte.
        if (i == 0)
            first = r.out;
        else
            EXPECT_EQ(r.out, first);
    }
}

// What the program is pointed at never blocks it or fills its memory: a FIFO
// or a device as the scene, the store or the script is refused (or, for the
// store, left alone while the run goes on in memory), and an --inspect
// document that cannot be written is a failure.
TEST_F(Program, PipesAndDevicesNeverHoldUpARun) {
    const std::string fifo = (folder / "fifo").string();
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string arguments;
        int status;
    };
    // /dev/zero can be read without end, and /dev/full fails each write as if the disk were full.
    // A bad scene or document gives 1, a bad script 2, and a bad store still lets the run finish
    // with 0.
    const Case cases[] = {
        {"--scene '" + fifo + "' " + prefs, 1},
        {"--scene /dev/zero " + prefs, 1},
        {"--prefs '" + fifo + "'", 0},
        {"--prefs /dev/zero", 0},
        {"--input '" + fifo + "' " + prefs, 2},
        {"--input /dev/zero " + prefs, 2},
        {"--inspect /dev/full " + prefs, 1},
    };
    for (const Case& c : cases) {
        // A run that blocks is ended by timeout, with status 124.
        const Outcome r = run("--headless --frames 2 " + c.arguments, "timeout 20");
        EXPECT_EQ(r.status, c.status) << c.arguments;
    }
}

TEST_F(Program, ARunThatCannotDoWhatItIsAskedStopsWithItsStatus) {
    struct Case {
        std::string arguments;
        int status;
    };
    // The 300-letter scene name is longer than the 255 bytes Linux file systems usually allow. The
    // two screenshot rows differ only in whether the target folder exists.
    const Case cases[] = {
        {"--matches 3 --scene menu " + prefs, 2},  // nobody would play them: the run would never end
        {"--prefs ''", 2},
        {"--scene " + std::string(300, 'a') + " " + prefs, 2},
        {"--screenshot '" + (folder / "no-such-folder" / "shot.png").string() + "' " + prefs, 1},
        {"--screenshot '" + (folder / "shot.png").string() + "' " + prefs, 0},
    };
    for (const Case& c : cases) {
        const Outcome r = run("--headless --frames 2 " + c.arguments, "timeout 20");
        EXPECT_EQ(r.status, c.status) << c.arguments;
    }
}

// Without a display SDL would fall back to a driver that shows nothing: a
// windowed run with no end says so and stops, one with an end runs off-screen.
TEST_F(Program, AWindowedRunWithoutADisplayStopsUnlessItHasAnEnd) {
    // Clears the variables through which SDL finds or is told its display, so the result is the
    // same on a desktop and on a build machine. The timeout turns an endless run into status 124.
    const std::string noDisplay = "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    struct Case {
        std::string arguments;
        int status;
    };
    // The first row has no end and must stop with 1; the other two are limited to 2 frames and
    // must succeed.
    const Case cases[] = {
        {prefs, 1},
        {"--frames 2 " + prefs, 0},
        {"--headless " + prefs + " --frames 2", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.arguments, noDisplay).status, c.status) << c.arguments;
}

TEST_F(Program, ValidatePassesOnTheShippedAssets) {
    // Unsets GAPSHOT_ASSETS so that a value from the caller's shell cannot point the check at
    // another folder.
    const Outcome r = run("--validate", "env -u GAPSHOT_ASSETS");
    EXPECT_EQ(r.status, 0) << r.out;
    // The leading space matters: without it "10 errors" would match too.
    EXPECT_NE(r.out.find(" 0 errors"), std::string::npos) << r.out;
}

// A field of some game component that holds a reference: "#ghost" there
// fails to resolve (found by trying, as the game's components change).
std::optional<std::pair<std::string, std::string>> someReferenceField() {
    TestGame game;
    World& world = game.world();
    world.beginBatch();  // nothing tried here may wake
    std::optional<std::pair<std::string, std::string>> found;
    for (const ComponentType* type : allComponentTypes()) {
        // A component fresh from create() has its references unset, so they show up as null in its
        // dump.
        const std::unique_ptr<Behaviour> blank = type->create();
        DumpContext context;
        const OrderedJson fields = type->dump(*blank, context);
        for (const auto& [field, value] : fields.items()) {
            // Only null fields can be unset references. Once one is found, the remaining fields
            // are passed over.
            if (!value.is_null() || found) continue;
            const Json scene = {{"objects", {{{"name", "A"}, {"components", {{{"type", type->name}, {field, "#ghost"}}}}}}}};
            const LoadResult result = buildScene(world, scene, "probe");
            // Both the field and the message must match, so a field that refuses "#ghost" for
            // another reason, such as a wrong type, is not taken for a reference.
            for (const DataError& e : result.errors)
                if (e.field == type->name + "." + field && e.message.find("does not resolve") != std::string::npos)
                    found = std::make_pair(type->name, field);
            // Removes each probe before the next is built, and before the batch ends, so that none
            // is left to wake.
            for (GameObject* root : result.roots) world.destroy(root);
            world.flushDestroyed();
        }
    }
    world.endBatch();
    return found;
}

TEST_F(Program, ValidateFailsNamingABrokenReference) {
    const auto reference = someReferenceField();
    // Without a reference field there is nothing to break, so the test is skipped rather than
    // failed.
    if (!reference) GTEST_SKIP() << "no component of the game has a reference field yet";
    const auto& [type, field] = *reference;
    std::filesystem::create_directories(folder / "assets/scenes");
    // The smallest asset folder for this check: settings that list a single scene, with the broken
    // reference in it.
    std::ofstream(folder / "assets/settings.json") << R"({"version":1,"scenes":["scenes/broken.json"]})";
    // The component sits on a child object, so the message has to give the whole path,
    // Board/Seeker, and not just a name.
    std::ofstream(folder / "assets/scenes/broken.json")
        << Json{{"version", 1},
                {"objects", {{{"name", "Board"}, {"children", {{{"name", "Seeker"}, {"components", {{{"type", type}, {field, "#ghost"}}}}}}}}}}}
               .dump();

    const Outcome r = run("--validate", "GAPSHOT_ASSETS='" + (folder / "assets").string() + "'");
    EXPECT_EQ(r.status, 1) << r.out;
    // The message must lead to the spot by file, object path and field; the next check asks for
    // the reference itself.
    EXPECT_NE(r.out.find("scenes/broken.json: object 'Board/Seeker', field '" + type + "." + field + "'"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("reference '#ghost' does not resolve"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace gs::test
