/*
 * Checks which object a point on the screen hits and which events a press, move and release then
 * produce. The hit tests load a scene and ask raycastUi for the topmost object; the drag and press
 * tests feed the router directly and read the log of an EventRecorder afterwards. Two tests go
 * through the input system instead, to cover the hand-over between the UI and world shapes, and
 * need a frame for the injected pointers to be handled. Probes are screen pixels with y down,
 * while anchoredPosition has y up, so the signs of vertical offsets differ.
 */
#include <functional>

#include <gtest/gtest.h>

#include "event_recorder.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycast_targets.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_raycast.h"
#include "platform/ui/ui_system.h"
#include "support/ui_fixture.h"

using gs::test::EventRecorder;
using gs::test::MouseRecorder;
// The scenes below name both recorders as component types in their JSON, so the types have to be
// registered for loading to create them.
GS_COMPONENT(EventRecorder);
GS_COMPONENT(MouseRecorder);

namespace {

using namespace gs::test;
using Events = std::vector<std::string>;

// The middle of the 720 x 1280 screen; an element with centred anchors and no offset lies around
// it.
constexpr glm::vec2 kCentre{360, 640};

// Calls on the router take effect at once, so a test can read the recorded events without running
// another frame.
gs::UiPointerRouter& router(TestGame& game) { return game.engine().system<gs::UiSystem>()->router(); }
// Gives a reference into the live component, so it holds only as long as that component and its
// game do.
const Events& eventsOf(TestGame& game, const std::string& path) { return game.component<EventRecorder>(path).events; }

// The Image gives the object something to hit and the recorder beside it logs what arrives.
// `extra` is pasted in after the two components, so it has to begin with a comma if it is not
// empty.
std::string recorder(const std::string& name, const std::string& rect, const std::string& extra = "", const std::string& children = "") {
    return uiObject(name, rect, R"({"type":"Image"},{"type":"EventRecorder"})" + extra, children);
}

struct Case {
    glm::vec2 point;
    const char* hit;  // nullptr: nothing
};

// Turns the hit into text so that a failed comparison prints the paths, and so that no hit can be
// compared like any other answer.
std::string hitPath(TestGame& game, glm::vec2 point) {
    const gs::GameObject* hit = gs::raycastUi(game.world(), point);
    return hit ? hit->path() : "nothing";
}

// Top comes first in the scene and would lie below Low by hierarchy, so its hit at -200 can only
// come from the higher sorting order. Glass covers the same area as Back and comes later; only its
// raycastTarget of false keeps it out of the answers.
TEST(UiHits, TopmostIsTheLaterSiblingThenTheHigherCanvas) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Top","components":[{"type":"Canvas","sortingOrder":5},{"type":"RectTransform"}],"children":[
        {"name":"Small","components":[{"type":"RectTransform","anchoredPosition":[-200,0]},{"type":"Image"}]}]},
      {"name":"Low","components":[{"type":"Canvas"},{"type":"RectTransform"}],"children":[
        {"name":"Back","components":[{"type":"RectTransform","sizeDelta":[600,600]},{"type":"Image"}],"children":[
          {"name":"Child","components":[{"type":"RectTransform"},{"type":"Image"}]}]},
        {"name":"Glass","components":[{"type":"RectTransform","sizeDelta":[600,600]},{"type":"Image","raycastTarget":false}]},
        {"name":"Later","components":[{"type":"RectTransform","anchoredPosition":[150,0]},{"type":"Image"}]}]}]})");
    // Back reaches 300 pixels from the centre, so 250 down still hits it and 400 down hits
    // nothing. At 150 to the right both Back and Later are under the point, and the later sibling
    // wins.
    const Case cases[] = {
        {kCentre, "Low/Back/Child"},           // the child over its parent; the glass lets the press through
        {kCentre + glm::vec2(150, 0), "Low/Later"},   // a later sibling over an earlier one's child
        {kCentre + glm::vec2(-200, 0), "Top/Small"},  // a higher canvas over everything of a lower one
        {kCentre + glm::vec2(0, 250), "Low/Back"},
        {kCentre + glm::vec2(0, 400), nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(hitPath(game, c.point), c.hit ? c.hit : "nothing") << c.point.x << "," << c.point.y;
}

// Canvases stack by the hierarchy, whatever order they came in; one inside
// an active canvas draws with it, its own sorting order notwithstanding.
TEST(UiHits, CanvasesStackInHierarchyOrder) {
    // The canvases that compete here share sorting order 1, which leaves the hierarchy to decide.
    // Inner asks for 9 but sits inside the active canvas Second, so it is drawn as part of Second.
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Early"},
      {"name":"Second","components":[{"type":"Canvas","sortingOrder":1},{"type":"RectTransform"}],"children":[
        {"name":"Wide","components":[{"type":"RectTransform","sizeDelta":[600,600]},{"type":"Image"}]},
        {"name":"Inner","components":[{"type":"Canvas","sortingOrder":9},{"type":"RectTransform"}],"children":[
          {"name":"Left","components":[{"type":"RectTransform","anchoredPosition":[-200,0]},{"type":"Image"}]}]}]},
      {"name":"Third","components":[{"type":"Canvas","sortingOrder":1},{"type":"RectTransform"}],"children":[
        {"name":"Left","components":[{"type":"RectTransform","anchoredPosition":[-200,0]},{"type":"Image"}]}]}]})");
    // Made last, under the first root: below both loaded canvases of its order.
    gs::GameObject* late = game.world().createObject("Late", game.find("Early"));
    // Given the same order as Second and Third; with another value the test would compare sorting
    // orders instead of places in the hierarchy.
    late->addComponent<gs::Canvas>()->sortingOrder = 1;
    late->addComponent<gs::RectTransform>();
    gs::GameObject* image = game.world().createObject("Image", late);
    // The image reaches 350 from the centre and Wide only 300. At 320 down the late canvas is
    // therefore hit alone, which shows that it takes part at all, while at the centre Wide covers
    // it.
    image->addComponent<gs::RectTransform>()->sizeDelta = {700, 700};
    image->addComponent<gs::Image>();
    EXPECT_EQ(hitPath(game, kCentre), "Second/Wide");
    // Three graphics lie under this point: Wide, Inner's Left and Third's Left. If Inner's 9
    // counted, its Left would win over Third.
    EXPECT_EQ(hitPath(game, kCentre + glm::vec2(-200, 0)), "Third/Left");
    EXPECT_EQ(hitPath(game, kCentre + glm::vec2(0, 320)), "Early/Late/Image");
    // With Third out of the way, Inner's Left answers as a later sibling of Wide within the same
    // canvas.
    game.find("Third")->setActive(false);
    EXPECT_EQ(hitPath(game, kCentre + glm::vec2(-200, 0)), "Second/Inner/Left");
}

// The mask ends 100 from the centre and Item is centred at 120. The two points lie 30 to either
// side of Item's middle, so the mask is the only reason for the different answers. View has no
// graphic, so the masked point finds nothing at all.
TEST(UiHits, MaskedChildrenAreNotHitOutsideTheirMask) {
    TestGame game;
    game.loadJson(canvasScene(uiObject("View", R"("sizeDelta":[200,200])", R"({"type":"RectMask2D"})",
                                       uiObject("Item", R"("anchoredPosition":[120,0])", R"({"type":"Image"})"))));
    EXPECT_EQ(gs::raycastUi(game.world(), kCentre + glm::vec2(90, 0)), game.find("Canvas/View/Item"));
    EXPECT_EQ(gs::raycastUi(game.world(), kCentre + glm::vec2(150, 0)), nullptr);
}

// The world keeps what a raycast walks between raycasts; every change to the
// hierarchy that matters makes the next raycast answer as a first one would.
TEST(UiHits, KeptTargetsFollowEveryChangeThatMatters) {
    using gs::GameObject;
    // One change to the scene, with the answer at `point` before and after it. `before` may be
    // left empty; it sets up a state that the scene does not start in.
    struct Change {
        const char* what;
        std::function<void(TestGame&)> before;  // ahead of the first raycast
        std::function<void(TestGame&)> change;
        glm::vec2 point;
        const char* wasHit;
        const char* nowHit;
    };
    // `left` lies over both Top/Side and Low/Back, so it tells the canvases apart. `low` lies
    // below Back's own rectangle, where only its child Out is found.
    const glm::vec2 left = kCentre + glm::vec2(-200, 0), low = kCentre + glm::vec2(0, 400);
    // Returns a reference so that the changes below act on the component in the scene and not on a
    // copy.
    auto image = [](TestGame& game, const char* path) -> gs::Image& { return game.component<gs::Image>(path); };
    // Spare has a rectangle but no graphic and Bare a graphic but no rectangle, so neither can be
    // hit until the other half is added; as later siblings they then cover Back and its children.
    // Re-parented with false, Front keeps its local placement and so moves to Side's position. Out
    // lies 400 down, beyond the 300 that Back's mask allows once enabled. Raising Low to 9 puts it
    // over Top's 5.
    const Change changes[] = {
        {"a graphic added", {}, [](TestGame& g) { g.get("Low/Spare").addComponent<gs::Image>(); }, kCentre, "Low/Back/Front", "Low/Spare"},
        {"a graphic destroyed", {}, [&](TestGame& g) { g.world().destroy(&image(g, "Low/Back/Front")); }, kCentre, "Low/Back/Front", "Low/Back"},
        {"an object destroyed", {}, [](TestGame& g) { g.world().destroy(g.find("Low/Back/Front")); }, kCentre, "Low/Back/Front", "Low/Back"},
        {"an object deactivated", {}, [](TestGame& g) { g.get("Low/Back/Front").setActive(false); }, kCentre, "Low/Back/Front", "Low/Back"},
        {"a graphic enabled again", [&](TestGame& g) { image(g, "Low/Back/Front").setEnabled(false); },
         [&](TestGame& g) { image(g, "Low/Back/Front").setEnabled(true); }, kCentre, "Low/Back", "Low/Back/Front"},
        {"an object re-parented", {}, [](TestGame& g) { g.get("Low/Back/Front").setParent(g.find("Top/Side"), false); }, left, "Top/Side",
         "Top/Side/Front"},
        {"its raycast target turned off", {}, [&](TestGame& g) { image(g, "Low/Back/Front").raycastTarget = false; }, kCentre,
         "Low/Back/Front", "Low/Back"},
        {"a rectangle added", {}, [](TestGame& g) { g.get("Low/Bare").addComponent<gs::RectTransform>(); }, kCentre, "Low/Back/Front", "Low/Bare"},
        {"a mask enabled", {}, [](TestGame& g) { g.component<gs::RectMask2D>("Low/Back").setEnabled(true); }, low, "Low/Back/Out", "nothing"},
        {"a canvas disabled", {}, [](TestGame& g) { g.component<gs::Canvas>("Top").setEnabled(false); }, left, "Top/Side", "Low/Back"},
        {"a canvas's order raised", {}, [](TestGame& g) { g.component<gs::Canvas>("Low").sortingOrder = 9; }, left, "Top/Side", "Low/Back"},
    };
    // Points besides the changed one, to catch a change that gives the right answer in one place
    // and leaves old targets elsewhere.
    const glm::vec2 probes[] = {kCentre, left, low, kCentre + glm::vec2(150, 0)};
    // Each change gets a new game, so it starts from the same scene and from nothing kept.
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        TestGame game;
        game.loadJson(R"({"version":1,"objects":[
          {"name":"Top","components":[{"type":"Canvas","sortingOrder":5},{"type":"RectTransform"}],"children":[
            {"name":"Side","components":[{"type":"RectTransform","anchoredPosition":[-200,0]},{"type":"Image"}]}]},
          {"name":"Low","components":[{"type":"Canvas"},{"type":"RectTransform"}],"children":[
            {"name":"Back","components":[{"type":"RectTransform","sizeDelta":[600,600]},{"type":"Image"},{"type":"RectMask2D","enabled":false}],
             "children":[
              {"name":"Front","components":[{"type":"RectTransform"},{"type":"Image"}]},
              {"name":"Out","components":[{"type":"RectTransform","anchoredPosition":[0,-400]},{"type":"Image"}]}]},
            {"name":"Spare","components":[{"type":"RectTransform"}]},
            {"name":"Bare","components":[{"type":"Image"}]}]}]})");
        if (c.before) c.before(game);
        // This raycast is more than a check of the starting state: it makes the world keep its
        // targets. Without it the next raycast would be a first one and could not show a missed
        // update.
        EXPECT_EQ(hitPath(game, c.point), c.wasHit);
        c.change(game);
        for (int frame = 0; frame < 2; ++frame) {  // as changed, and once the frame has removed what was destroyed
            EXPECT_EQ(hitPath(game, c.point), c.nowHit) << "frame " << frame;
            // The temporary RaycastTargets has kept nothing and must collect everything anew, so
            // it serves as the reference for the answer from the world's kept targets.
            for (glm::vec2 p : probes) EXPECT_EQ(gs::raycastUi(game.world(), p), gs::RaycastTargets().hit(game.world(), p)) << p.x << "," << p.y;
            game.frames(1);
        }
    }
}

// A rectangle builds on the nearest rectangle above it, past objects that have
// none, and turns and scales with it.
TEST(UiHits, ARectangleIsPlacedWithinTheNearestRectangleAboveIt) {
    // Plain has no rectangle, so Dot is placed within Holder, which sits 200 to the right at scale
    // 2. Dot's offset of 100 up becomes 200 pixels, which puts it at 200, -200 from the centre.
    TestGame game;
    game.loadJson(canvasScene(R"({"name":"Holder","scale":2,"components":[{"type":"RectTransform","anchoredPosition":[200,0]}],
        "children":[{"name":"Plain","children":[)" + uiObject("Dot", R"("anchoredPosition":[0,100])", R"({"type":"Image"})") + "]}]}"));
    // The second point is 90 from Dot's middle and checks that its size is scaled as well as its
    // position. The third would be a hit if the search for a parent rectangle went past Holder to
    // the canvas.
    const Case cases[] = {
        {kCentre + glm::vec2(200, -200), "Canvas/Holder/Plain/Dot"},  // 100 up in the holder, twice as large
        {kCentre + glm::vec2(290, -200), "Canvas/Holder/Plain/Dot"},  // within the doubled width
        {kCentre + glm::vec2(0, -100), nullptr},                      // where it would lie on the canvas itself
        {kCentre + glm::vec2(200, 0), nullptr},                       // the holder has no graphic
    };
    for (const Case& c : cases) EXPECT_EQ(hitPath(game, c.point), c.hit ? c.hit : "nothing") << c.point.x << "," << c.point.y;
}

// The same press through the input system: the UI takes it before the world object under it.
TEST(UiHits, UiCatchesThePointerBeforeWorldShapes) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera"}]},
      {"name":"Puck","components":[{"type":"SphereCollider","radius":1},{"type":"MouseRecorder"}]},
      {"name":"Canvas","components":[{"type":"Canvas"},{"type":"RectTransform"}],"children":[
        {"name":"Button","components":[{"type":"RectTransform","anchoredPosition":[-60,0]},{"type":"Image"},{"type":"EventRecorder"}]}]}]})");
    game.frames(1);
    // Down and up are both queued before the single frame runs, so one frame has to handle the
    // whole press, in order.
    auto press = [&](glm::vec2 at) {
        game.input().injectPointer(0, gs::PointerPhase::Down, at);
        game.input().injectPointer(0, gs::PointerPhase::Up, at);
        game.frames(1);
    };
    // The two presses are 30 to the left and 30 to the right of the puck's middle, so the puck is
    // under both. The button, centred at -60, is under the first only.
    press(kCentre + glm::vec2(-30, 0));  // over both
    EXPECT_EQ(eventsOf(game, "Canvas/Button"), (Events{"down", "up", "click"}));
    // The UI took the press, so the world object must not hear it as well.
    EXPECT_EQ(game.component<MouseRecorder>("Puck").presses, 0);
    press(kCentre + glm::vec2(30, 0));  // over the puck only
    EXPECT_EQ(game.component<MouseRecorder>("Puck").presses, 1);
}

// A world shape whose components take UI drags (a puck moved by UI events) gets them through the UI.
TEST(UiHits, WorldShapesWithUiDragHandlersAreDraggedThroughTheUi) {
    // There is no canvas in this scene: the puck's collider is the only thing to hit, and the
    // events still arrive as UI events. Pointer 3 is used because the recorder adds an id to the
    // event's name only when it is not zero.
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera"}]},
      {"name":"Puck","layer":5,"components":[{"type":"CircleCollider2D","radius":1},{"type":"EventRecorder"}]}]})");
    game.frames(1);
    game.input().injectPointer(3, gs::PointerPhase::Down, kCentre);
    game.input().injectPointer(3, gs::PointerPhase::Move, kCentre + glm::vec2(0, 30));
    game.input().injectPointer(3, gs::PointerPhase::Up, kCentre + glm::vec2(0, 30));
    game.frames(1);
    // A single move past the threshold gives both begin and drag. The release sends up before end,
    // and no click, since the press has turned into a drag.
    EXPECT_EQ(eventsOf(game, "Puck"), (Events{"down3", "begin3", "drag3", "up3", "end3"}));
}

TEST(UiDrag, StartsOnlyOnceThePointerPassesTheThreshold) {
    struct Case {
        int threshold;
        float move;
        Events expected;
    };
    // The threshold itself counts as passed: a move of exactly 10 starts a drag. A press ends
    // either in a click or in a drag, never in both.
    const Case cases[] = {
        {10, 9.0f, {"down", "up", "click"}},
        {10, 10.0f, {"down", "begin", "drag", "up", "end"}},
        {25, 20.0f, {"down", "up", "click"}},
        {25, 30.0f, {"down", "begin", "drag", "up", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("threshold " + std::to_string(c.threshold) + ", move " + std::to_string(c.move));
        TestGame game;
        const std::string events =
            R"({"name":"Events","components":[{"type":"EventSystem","pixelDragThreshold":)" + std::to_string(c.threshold) + "}]}";
        game.loadJson(canvasScene(recorder("Box", R"("sizeDelta":[300,300])"), "", events));
        game.frames(1);
        router(game).pointerDown(0, kCentre);
        // The factors 0.6 and 0.8 make a slanted move whose length is `move`. A move of 30 is 18
        // across and 24 down, each below 25, yet it starts a drag; a move of 20 is 12 and 16,
        // which add up to 28, and does not. So it is the straight distance that counts.
        router(game).pointerMove(0, kCentre + glm::vec2(c.move * 0.6f, c.move * 0.8f));
        router(game).pointerUp(0, kCentre + glm::vec2(c.move * 0.6f, c.move * 0.8f));
        EXPECT_EQ(eventsOf(game, "Canvas/Box"), c.expected);
    }
}

// Item's button takes the press but no drags, so the drag goes up to List. List also handles down,
// up and click, yet its log must hold none of them, because the nearer child took the press.
TEST(UiDrag, GoesToTheNearestParentThatDragsWhileClicksStayWithTheChild) {
    TestGame game;
    game.loadJson(canvasScene(recorder("List", R"("sizeDelta":[400,400])", "",
                                       uiObject("Item", "", R"({"type":"Image"},{"type":"Button"})"))));
    game.frames(1);
    router(game).pointerDown(0, kCentre);
    EXPECT_TRUE(game.component<gs::Button>("Canvas/List/Item").pressed);
    router(game).pointerMove(0, kCentre + glm::vec2(0, 40));
    router(game).pointerUp(0, kCentre + glm::vec2(0, 40));
    EXPECT_EQ(eventsOf(game, "Canvas/List"), (Events{"begin", "drag", "end"}));
    // The button must not stay pressed once the gesture it began with has become its parent's drag
    // and ended.
    EXPECT_FALSE(game.component<gs::Button>("Canvas/List/Item").pressed);
}

// A component handles the UI events its type or any base between it and
// Behaviour overrides, and no others.
class DragsOnly : public gs::Behaviour {
public:
    // The bodies can stay empty: what is tested is which callbacks a type overrides, not what they
    // do.
    void onDrag(const gs::PointerEvent&) override {}
};
// Overrides only the click itself; the drag has to be found in its base.
class InheritsDrag : public DragsOnly {
public:
    void onPointerClick(const gs::PointerEvent&) override {}
};
// Checked while compiling, so a mistake stops the build before a test runs. Behaviour declares the
// callbacks but must count as handling none, or every component would seem to take pointer events.
static_assert(gs::uiCallbacksOf<gs::Behaviour>() == 0);
// Compares the whole mask rather than testing two bits, so a callback reported by mistake fails
// too.
static_assert(gs::uiCallbacksOf<InheritsDrag>() == (gs::kDragCallback | gs::kPointerClickCallback));

// The calls of the two pointers are interleaved so that state shared between them would show up as
// an event in the wrong log. The ids are not zero, so each entry names its pointer.
TEST(UiDrag, EachPointerDragsItsOwnElement) {
    TestGame game;
    game.loadJson(canvasScene(recorder("Left", R"("anchoredPosition":[-200,0],"sizeDelta":[200,200])") + "," +
                              recorder("Right", R"("anchoredPosition":[200,0],"sizeDelta":[200,200])")));
    game.frames(1);
    const glm::vec2 left = kCentre + glm::vec2(-200, 0), right = kCentre + glm::vec2(200, 0);
    EXPECT_TRUE(router(game).pointerDown(1, left));
    EXPECT_TRUE(router(game).pointerDown(2, right));
    router(game).pointerMove(1, left + glm::vec2(0, 50));
    router(game).pointerMove(2, right + glm::vec2(0, -50));
    EXPECT_TRUE(router(game).dragging(1));
    EXPECT_TRUE(router(game).dragging(2));
    // Pointer 2 is lifted while pointer 1 is still dragging; the move after it must still reach
    // Left. That second move adds only another drag1, because begin is sent once for each drag.
    router(game).pointerUp(2, right + glm::vec2(0, -50));
    router(game).pointerMove(1, left + glm::vec2(0, 80));
    router(game).pointerUp(1, left + glm::vec2(0, 80));
    EXPECT_EQ(eventsOf(game, "Canvas/Left"), (Events{"down1", "begin1", "drag1", "drag1", "up1", "end1"}));
    EXPECT_EQ(eventsOf(game, "Canvas/Right"), (Events{"down2", "begin2", "drag2", "up2", "end2"}));
}

TEST(UiPress, ReleasingOffTheElementIsNoClickAndPressesOnNothingAreLeftToTheWorld) {
    TestGame game;
    game.loadJson(canvasScene(recorder("Box", R"("sizeDelta":[100,100])")));
    game.frames(1);
    // The result says whether the UI took the press. The box reaches 50 from the centre, so a
    // press at 10, 10 is refused and leaves no entry in the log.
    EXPECT_FALSE(router(game).pointerDown(0, {10, 10}));
    EXPECT_TRUE(router(game).pointerDown(0, kCentre));
    // The release lands 200 below the centre, outside the box. The pressed element still gets its
    // up, so it can end its pressed state, but a click needs the release to be over it.
    router(game).pointerUp(0, kCentre + glm::vec2(0, 200));
    EXPECT_EQ(eventsOf(game, "Canvas/Box"), (Events{"down", "up"}));
}

}  // namespace
