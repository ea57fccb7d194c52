/*
 * Pins down the order of the steps inside one frame and the number of physics steps a frame takes.
 * A spy system, two drawing components, the probes and a routine append their names to one shared
 * list, which is cleared just before the frames of interest and then compared. The first test
 * checks the exact list and maps each entry to its step in the engine's published order. The
 * second counts physics steps for several frame times and time scales.
 */
#include "platform/app/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/render/world_graphic.h"
#include "platform/ui/graphic.h"
#include "support/fields.h"
#include "support/probe.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace gs::test {

GS_COMPONENT(Probe);

namespace {

// Writes down the engine's calls into the services.
class SpySystem : public EngineSystem {
public:
    const char* name() const override { return "spy"; }
    void processInput() override { calls().push_back("system.processInput"); }
    void physicsStep(float) override { calls().push_back("system.physicsStep"); }
    void endFrame() override { calls().push_back("system.endFrame"); }
    void sceneLoaded() override { calls().push_back("system.sceneLoaded"); }
};

// Write down the engine's draw step: the world pass, then the UI pass.
struct WorldMark : WorldGraphic {
    void drawWorld(Painter&, const CameraView&) override { calls().push_back(gameObject().name() + ".drawWorld"); }
    template <class T> static void describe(T&) {}
};
struct UiMark : Graphic {
    void drawUi(Painter&, const RectTransform&) override { calls().push_back(gameObject().name() + ".drawUi"); }
    template <class T> static void describe(T&) {}
};
// Runs at static initialization, before a test body loads JSON that names these types. The second
// registration happens only if the first returns true.
const bool kMarksRegistered = registerComponent<WorldMark>("WorldMark") && registerComponent<UiMark>("UiMark");

// Waits before it notes anything, so starting the routine adds no entry by itself. The loop has no
// end, and the owner is held by reference and must be alive whenever the routine resumes.
Routine noteEachFrame(Probe& owner) {
    for (;;) {
        co_await Behaviour::nextFrame();
        calls().push_back(owner.gameObject().name() + ".routine");
    }
}

// One frame with something in every step: a physics step (0.02 s frames), a
// due call and routine, an object destroyed and a scene change asked for.
TEST(FrameOrder, OneFrameRunsItsStepsInTheWrittenOrder) {
    const TempFolder scratch;
    const std::filesystem::path shot = scratch / "frame_order.png";
    // The frame is as long as the fixed physics step, so exactly one physics step falls into it.
    EngineOptions options = atFrameTime(0.02f);
    options.assetsRoot = fixtures("good");
    options.screenshotsAt = {{0.02, shot}};  // headless runs draw for it
    TestGame game(options);
    game.engine().addSystem(std::make_unique<SpySystem>());
    game.loadJson(R"({"version":1,"objects":[{"name":"Camera","components":[{"type":"Camera"}]},
        {"name":"Canvas","components":[{"type":"Canvas"},{"type":"RectTransform"}],
         "children":[{"name":"Label","components":[{"type":"RectTransform"},{"type":"UiMark"}]}]},
        {"name":"Table","components":[{"type":"WorldMark"}]}]})");
    // The scene change inside the frame would otherwise remove these objects before the draw step.
    // Label stays because it is a child of Canvas. A and B are not kept.
    for (const char* drawn : {"Camera", "Canvas", "Table"}) game.world().keepAcrossScenes(game.find(drawn));
    Probe& a = addProbe(game.world(), "A");
    Probe& b = addProbe(game.world(), "B");
    // A delay of zero makes the call due in the same frame, in the scheduled step after the
    // updates.
    a.invoke("ping", 0.0f);
    a.startRoutine(noteEachFrame(a));
    // Asks for both changes in the middle of the update step. Neither is completed here: the
    // expected list has the destroy callbacks and the scene load after endFrame.
    a.on["update"] = [&] {
        game.world().destroy(&b.gameObject());
        game.engine().scenes().load("scenes/extra.json");
        a.on.erase("update");
    };
    calls().clear();
    game.frames(1);

    // B has no update or lateUpdate, because A's update destroys it before its turn, yet its
    // onDisable and onDestroy wait until after endFrame. A follows when the old scene is cleared,
    // and then the new scene reports itself loaded. The world is drawn before the UI.
    const std::vector<std::string> expected = {
        "system.processInput", "A.start",        "B.start",        "system.physicsStep", "A.fixedUpdate",
        "B.fixedUpdate",       "A.update",       "A.ping",         "A.routine",          "A.lateUpdate",
        "system.endFrame",     "B.onDisable",    "B.onDestroy",    "A.onDisable",        "A.onDestroy",
        "system.sceneLoaded",  "Table.drawWorld", "Label.drawUi",
    };
    EXPECT_EQ(calls(), expected);
    EXPECT_NE(game.find("Extra"), nullptr);

    // The same calls, as steps of frame.h.
    const std::map<std::string, std::string_view> stepOf = {
        {"processInput", "input"}, {"start", "starts"},      {"physicsStep", "physics"}, {"fixedUpdate", "physics"},
        {"update", "update"},      {"ping", "scheduled"},    {"routine", "scheduled"},   {"lateUpdate", "late"},
        {"endFrame", "late"},      {"onDisable", "late"},    {"onDestroy", "late"},      {"sceneLoaded", "late"},
        {"drawWorld", "draw"},     {"drawUi", "draw"},
    };
    // Turns each call into the position of its step: "A.ping" gives "ping", then "scheduled", then
    // its index in kFrameOrder. A call missing from the map makes at() throw.
    std::vector<size_t> steps;
    for (const std::string& call : calls()) {
        const std::string_view step = stepOf.at(call.substr(call.find('.') + 1));
        steps.push_back(static_cast<size_t>(std::find(kFrameOrder.begin(), kFrameOrder.end(), step) - kFrameOrder.begin()));
    }
    // Sorted positions mean that no step ran before an earlier one. The number of distinct
    // positions must equal the number of steps, so a step that left no call fails too.
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(std::set<size_t>(steps.begin(), steps.end()).size(), kFrameOrder.size());
}

// Scaled time decides the number of physics steps; a long frame is capped.
TEST(FrameOrder, PhysicsStepsFollowScaledTime) {
    struct Case {
        float frameTime, timeScale;
        int frames, steps;
    };
    // 60 frames of 1/60 s make 1 s, which is 50 steps of 0.02 s. At half scale, 10 frames of 0.02
    // s make 0.1 s, so 5 steps, and scale 0 gives none. A single frame of 1 s would need 50 steps
    // but is held to 8.
    const Case cases[] = {
        {1 / 60.0f, 1.0f, 60, 50}, {0.02f, 1.0f, 10, 10}, {0.02f, 0.5f, 10, 5}, {0.02f, 0.0f, 10, 0}, {1.0f, 1.0f, 1, 8},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps unspent physics time from carrying over into the next
        // count.
        TestGame game(atFrameTime(c.frameTime));
        game.engine().addSystem(std::make_unique<SpySystem>());
        game.world().time().timeScale = c.timeScale;
        calls().clear();
        game.frames(c.frames);
        EXPECT_EQ(std::count(calls().begin(), calls().end(), "system.physicsStep"), c.steps)
            << c.frameTime << " s frames at scale " << c.timeScale;
        EXPECT_FLOAT_EQ(game.world().time().fixedDeltaTime, 0.02f);
    }
}

}  // namespace
}  // namespace gs::test
