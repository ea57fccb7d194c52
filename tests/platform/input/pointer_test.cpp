/*
 * Presses, moves and releases pointers and checks which objects hear of it and what they read at
 * that moment. Events are injected in window pixels and handled by the next frame: the UI handler
 * is asked first, and a press it does not take goes to the object under it, whose PointerProbe
 * notes each callback. That object keeps the pointer until its release, wherever the pointer goes,
 * unless it is destroyed. The notes are compared as whole lists, so an extra or misplaced call
 * fails too.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/data/component_table.h"
#include "platform/input/input_system.h"
#include "platform/input/ui_pointer_handler.h"
#include "support/test_game.h"

namespace {

using gs::PointerPhase;
using gs::test::TestGame;
using Lines = std::vector<std::string>;

// Records the pointer callbacks of its object with the pointer's id and its "Mouse X" reading.
class PointerProbe : public gs::Behaviour {
public:
    // One entry per callback: its kind, the pointer id and the axis to one decimal, as in "drag 2
    // 2.0".
    std::vector<std::string> calls;
    void onMouseDown() override { add("down"); }
    void onMouseDrag() override { add("drag"); }
    void onMouseUp() override { add("up"); }
    template <class T>
    static void describe(T&) {}

private:
    void add(const char* what) {
        // Both are read inside the callback because they then belong to the pointer being handled;
        // with two fingers down, a reading taken after the frame could not tell them apart.
        calls.push_back(fmt::format("{} {} {:.1f}", what, input().currentPointerId(), input().getAxis("Mouse X")));
    }
};
// Its initialiser registers the probe before the tests run, so that the scenes below can name it;
// the string must match the "type" in their JSON.
const bool kRegistered = gs::registerComponent<PointerProbe>("PointerProbe");

// Camera at the origin, 720x1280 window, size 8: 80 pixels per unit, (360, 640) is world (0, 0).
constexpr const char* kTable = R"({"version":1,"objects":[
  {"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera"}]},
  {"name":"Left","position":[-2,0,0],"components":[{"type":"Rigidbody"},{"type":"SphereCollider"},{"type":"PointerProbe"}]},
  {"name":"Right","position":[2,0,0],"components":[{"type":"PointerProbe"}],"children":[
     {"name":"Cap","components":[{"type":"SphereCollider"},{"type":"PointerProbe"}]}]}]})";

// Turns a world point into window pixels with y flipped: (-2, 0) becomes (200, 640) and (5, 5)
// becomes (760, 240).
glm::vec2 pixels(float worldX, float worldY) { return {360 + worldX * 80, 640 - worldY * 80}; }

// Returns a reference into the living component, so the object at path must still exist.
Lines& calls(TestGame& game, const std::string& path) { return game.component<PointerProbe>(path).calls; }

TEST(Pointers, APressOnAShapeStartsAPressHoldReleaseSequenceOnThatObject) {
    TestGame game;
    game.loadJson(kTable);
    auto& in = game.input();
    in.injectPointer(0, PointerPhase::Down, pixels(-2, 0));
    game.frames(1);
    // "Mouse X" reads 18 across the short side of the 720-pixel screen: 40 pixels read 1.
    in.injectPointer(0, PointerPhase::Move, pixels(-2, 0) + glm::vec2(40, 0));
    // The first frame drags with the movement, the second with none: a held pointer gives a drag
    // in each frame, even at rest.
    game.frames(2);
    // Released far away: the release still goes to the pressed object.
    in.injectPointer(0, PointerPhase::Up, pixels(5, 5));
    game.frames(2);
    // The release jumps from pixel 240 to 760, and 520 / 40 = 13. That frame brings the release
    // alone, without a drag.
    EXPECT_EQ(calls(game, "Left"), (Lines{"down 0 0.0", "drag 0 1.0", "drag 0 0.0", "up 0 13.0"}));
    EXPECT_TRUE(calls(game, "Right").empty());
}

TEST(Pointers, TwoFingersDragTwoObjectsAtOnceEachReadingItsOwnMovement) {
    TestGame game;
    game.loadJson(kTable);
    auto& in = game.input();
    in.injectPointer(1, PointerPhase::Down, pixels(-2, 0));
    in.injectPointer(2, PointerPhase::Down, pixels(2, 0));
    game.frames(1);
    in.injectPointer(1, PointerPhase::Move, pixels(-2, 0) + glm::vec2(-40, 0));
    in.injectPointer(2, PointerPhase::Move, pixels(2, 0) + glm::vec2(80, 0));
    game.frames(1);
    // Released at the points last moved to, so both releases read 0, and in the opposite order to
    // the presses.
    in.injectPointer(2, PointerPhase::Up, pixels(2, 0) + glm::vec2(80, 0));
    in.injectPointer(1, PointerPhase::Up, pixels(-2, 0) + glm::vec2(-40, 0));
    game.frames(1);
    EXPECT_EQ(calls(game, "Left"), (Lines{"down 1 0.0", "drag 1 -1.0", "up 1 0.0"}));
    // A shape on a child reaches the child and the object carrying its body (here none: the child's own).
    EXPECT_EQ(calls(game, "Right/Cap"), (Lines{"down 2 0.0", "drag 2 2.0", "up 2 0.0"}));
    // Right has a probe but no Rigidbody, so being the parent of the pressed shape is not enough
    // to hear of it.
    EXPECT_TRUE(calls(game, "Right").empty());
}

TEST(Pointers, ABodyOnTheParentHearsThePressOfItsChildsShape) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[{"name":"Puck","components":[{"type":"Rigidbody"},{"type":"PointerProbe"}],
        "children":[{"name":"Rim","components":[{"type":"SphereCollider"},{"type":"PointerProbe"}]}]}]})");
    game.input().injectPointer(0, PointerPhase::Down, pixels(0, 0));
    game.frames(1);
    // Puck carries the Rigidbody and Rim the shape, so one press is heard by both, once each.
    EXPECT_EQ(calls(game, "Puck"), (Lines{"down 0 0.0"}));
    EXPECT_EQ(calls(game, "Puck/Rim"), (Lines{"down 0 0.0"}));
}

class TakeEverything : public gs::UiPointerHandler {
public:
    Lines seen;
    // The answer given to each press; switched off midway to let a press through to the objects.
    bool take = true;
    bool pointerDown(int id, glm::vec2, gs::ShapeUnderPress&) override {
        seen.push_back(fmt::format("down {}", id));
        // True claims the pointer, so its moves and release come here as well; false leaves them
        // to the objects.
        return take;
    }
    void pointerMove(int id, glm::vec2) override { seen.push_back(fmt::format("move {}", id)); }
    void pointerUp(int id, glm::vec2) override { seen.push_back(fmt::format("up {}", id)); }
    void textInput(const std::string& text) override { seen.push_back("text " + text); }
    void keyDown(int) override { seen.push_back("key"); }
};

TEST(Pointers, TheUiSeesPressesFirstAndKeepsThoseItTakes) {
    TestGame game;
    game.loadJson(kTable);
    TakeEverything ui;
    auto& in = game.input();
    gs::UiPointerHandler* installed = in.uiHandler();
    in.setUiHandler(&ui);
    in.injectPointer(0, PointerPhase::Down, pixels(-2, 0));
    in.injectPointer(0, PointerPhase::Move, pixels(-1, 0));
    in.injectPointer(0, PointerPhase::Up, pixels(-1, 0));
    game.frames(1);
    ui.take = false;
    in.injectPointer(1, PointerPhase::Down, pixels(-2, 0));
    in.injectPointer(1, PointerPhase::Move, pixels(-1, 0));
    in.injectText("é");
    in.injectKey(gs::Key::Backspace, true);
    game.frames(1);
    // ui is destroyed before game, so the game must not be left holding its address.
    in.setUiHandler(installed);
    // Pointer 1 was refused, so its move is missing here, while text and keys arrive whatever take
    // says.
    EXPECT_EQ(ui.seen, (Lines{"down 0", "move 0", "up 0", "down 1", "text é", "key"}));
    // Press and move fell in one frame, which gives the press and no drag yet.
    EXPECT_EQ(calls(game, "Left"), (Lines{"down 1 0.0"}));
}

TEST(Pointers, ADestroyedTargetHearsNothingAndMissesGoNowhere) {
    TestGame game;
    game.loadJson(kTable);
    auto& in = game.input();
    // Empty space above both shapes, so this press has no target.
    in.injectPointer(0, PointerPhase::Down, pixels(0, 3));
    in.injectPointer(1, PointerPhase::Down, pixels(-2, 0));
    game.frames(1);
    EXPECT_TRUE(game.input().getMouseButton(0));
    game.world().destroy(&game.get("Left"));
    // Lets the destruction go through while pointer 1 is still down, so its release finds the
    // target gone.
    game.frames(1);
    in.injectPointer(1, PointerPhase::Up, pixels(-2, 0));
    in.injectPointer(0, PointerPhase::Up, pixels(0, 3));
    game.frames(1);
    EXPECT_TRUE(game.input().getMouseButtonUp(0));
    EXPECT_FALSE(game.input().getMouseButton(0));
    EXPECT_TRUE(calls(game, "Right/Cap").empty());
}

}  // namespace
