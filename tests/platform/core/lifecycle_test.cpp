/*
 * Runs a game frame by frame with probe components that record each callback as an
 * "object.callback" line in one shared list, then compares that list with the order expected. A
 * test can hang an action on a probe's callback through its `on` map, and so destroy, activate or
 * throw in the middle of a pass. The list is shared by the tests, so it has to be emptied before
 * each one; some tests empty it again midway to judge only what follows.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/log.h"

#include "support/probe.h"
#include "support/test_game.h"

namespace gs::test {

// The JSON in the batch test below names its components by the type name "Probe", so the type has
// to be registered.
GS_COMPONENT(Probe);

namespace {

using Lines = std::vector<std::string>;

// `world` is a reference taken from `game`, so `game` must stay declared before it. SetUp runs
// after both are built.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { calls().clear(); }
    TestGame game;
    World& world = game.world();
};

TEST_F(Lifecycle, WakesAtOnceAndStartsOnceBeforeItsFirstUpdate) {
    // No frame has run yet when the list is checked: awake and onEnable happen inside the adding
    // call, while start waits for the frame.
    addProbe(world, "A");
    EXPECT_EQ(calls(), (Lines{"A.awake", "A.onEnable"}));
    game.frames(1);
    EXPECT_EQ(calls(), (Lines{"A.awake", "A.onEnable", "A.start", "A.update", "A.lateUpdate"}));
    game.frames(3);
    EXPECT_EQ(callsOf("start").size(), 1u);
    // One frame plus three more gives four updates, against a single start.
    EXPECT_EQ(callsOf("update").size(), 4u);
}

// Components made from one file wake only once every field and reference of
// the file is in place, and none starts before all have woken.
TEST_F(Lifecycle, ABatchWakesOnceItsDataAndReferencesAreIn) {
    // The two objects point at each other, so neither order of waking would do if each woke as
    // soon as it was read: the first would meet a peer without its value. A must see 7 and B must
    // see 1 before any frame runs.
    game.loadJson(R"({"version":1,"objects":[
        {"id":"a","name":"A","components":[{"type":"Probe","value":1,"peer":"#b"}]},
        {"id":"b","name":"B","components":[{"type":"Probe","value":7,"peer":"#a"}]}]})");
    EXPECT_EQ(calls(), (Lines{"A.awake", "A.onEnable", "B.awake", "B.onEnable"}));
    EXPECT_EQ(game.component<Probe>("A").seenPeerValue, 7);
    EXPECT_EQ(game.component<Probe>("B").seenPeerValue, 1);
    game.frames(1);
    // Entries 0 to 3 are the wake calls checked above. The next four show that both starts come
    // before the first update.
    EXPECT_EQ(Lines(calls().begin() + 4, calls().begin() + 8), (Lines{"A.start", "B.start", "A.update", "B.update"}));
}

TEST_F(Lifecycle, AnInactiveObjectWakesWhenActivated) {
    GameObject* sleeper = world.createObject("S");
    sleeper->setActive(false);
    // The object is already inactive when the component joins, so even awake is held back, not
    // just onEnable. Activation then delivers both at once, and start follows in the next frame.
    sleeper->addComponent<Probe>();
    game.frames(2);
    EXPECT_TRUE(calls().empty());
    sleeper->setActive(true);
    EXPECT_EQ(calls(), (Lines{"S.awake", "S.onEnable"}));
    game.frames(1);
    EXPECT_EQ(callsOf("start"), Lines{"S"});
}

TEST_F(Lifecycle, ADisabledComponentGetsNoCallsAndStartsOnceEnabled) {
    Probe& probe = addProbe(world, "A");
    // The component was enabled when added, so it has woken but not started. The start stays owed
    // through the three frames below and is paid in the first frame after enabling, ahead of that
    // frame's update.
    probe.setEnabled(false);
    EXPECT_EQ(calls(), (Lines{"A.awake", "A.onEnable", "A.onDisable"}));
    game.frames(3);
    EXPECT_TRUE(callsOf("start").empty());
    EXPECT_TRUE(callsOf("update").empty());
    EXPECT_FALSE(probe.isActiveAndEnabled());

    probe.setEnabled(true);
    EXPECT_EQ(calls().back(), "A.onEnable");
    game.frames(1);
    EXPECT_EQ(callsOf("start"), Lines{"A"});
    EXPECT_EQ(callsOf("update"), Lines{"A"});
}

TEST_F(Lifecycle, DeactivatingAParentDisablesItsSubtree) {
    GameObject* parent = &addProbe(world, "P").gameObject();
    addProbe(world, "C", parent);
    addProbe(world, "D", parent);
    game.frames(1);
    calls().clear();

    parent->setActive(false);
    // The parent is told first, then its children in the order they were attached.
    EXPECT_EQ(calls(), (Lines{"P.onDisable", "C.onDisable", "D.onDisable"}));
    // Deactivating the parent leaves the child's own flag set; only the state that takes its
    // ancestors into account turns false. That flag is what decides whether the child returns with
    // its parent.
    EXPECT_TRUE(parent->child(0)->activeSelf());
    EXPECT_FALSE(parent->child(0)->activeInHierarchy());
    game.frames(2);
    EXPECT_TRUE(callsOf("update").empty());

    // A child switched off by itself stays off when its parent comes back.
    parent->child(1)->setActive(false);
    // Emptied after D is switched off, so the list holds only what the parent's return causes: D
    // is absent from it.
    calls().clear();
    parent->setActive(true);
    EXPECT_EQ(calls(), (Lines{"P.onEnable", "C.onEnable"}));
    EXPECT_FALSE(parent->child(1)->activeInHierarchy());
}

TEST_F(Lifecycle, DestroyTakesEffectAtOnceForReadersAndAtTheEndOfTheFrameForTheObject) {
    Probe& killer = addProbe(world, "A");
    Probe& victim = addProbe(world, "B");
    addProbe(world, "C", &victim.gameObject());
    // These handles must read empty as soon as their target is destroyed, although the object
    // itself stays until the end of the frame.
    Ref<Probe> ref(&victim);
    Ref<GameObject> child(victim.gameObject().child(0));
    const size_t objects = world.objectCount();
    bool goneAtOnce = false;
    killer.on["update"] = [&] {
        world.destroy(&victim.gameObject());
        // Evaluated inside the callback, right after destroy. Checking after the frame could not
        // tell an immediate effect from one at the end of the frame. The child counts as gone
        // along with its parent.
        goneAtOnce = !ref && !child && !world.find("B") && !world.find("B/C");
        killer.on.erase("update");
    };
    game.frames(1);

    EXPECT_TRUE(goneAtOnce);
    EXPECT_EQ(callsOf("update"), Lines{"A"});  // B was due after A in the same pass
    // The last five lines show that removal comes after lateUpdate, and that each object gets its
    // onDisable and onDestroy together, parent before child.
    const Lines tail(calls().end() - 5, calls().end());
    EXPECT_EQ(tail, (Lines{"A.lateUpdate", "B.onDisable", "B.onDestroy", "C.onDisable", "C.onDestroy"}));
    // B and its child C are gone, A remains: two fewer.
    EXPECT_EQ(world.objectCount(), objects - 2);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObjectAndEndsItOnce) {
    Probe& probe = addProbe(world, "A");
    GameObject& object = probe.gameObject();
    world.destroy(&probe);
    // The lookup must miss the component before a frame has run, just as handles do for destroyed
    // objects.
    EXPECT_EQ(object.getComponent<Probe>(), nullptr);
    // The object follows in the same frame: its component still ends only once.
    world.destroy(&object);
    game.frames(1);
    EXPECT_EQ(callsOf("onDestroy"), Lines{"A"});
    EXPECT_EQ(callsOf("onDisable"), Lines{"A"});

    calls().clear();
    Probe& other = addProbe(world, "B");
    world.destroy(&other);
    game.frames(1);
    // Here only the component was destroyed, so after the frame the object is still found, with an
    // empty component list.
    ASSERT_NE(world.find("B"), nullptr);
    EXPECT_TRUE(world.find("B")->components().empty());
    EXPECT_EQ(callsOf("onDestroy"), Lines{"B"});
}

// A scene load builds in a batch; objects that were awake before still hear
// of activity changes made meanwhile (here by a leaving object's onDestroy).
TEST_F(Lifecycle, ActivityChangesDuringASceneLoadReachAwakeObjects) {
    Probe& kept = addProbe(world, "Kept");
    // Marks this object to outlive the load, while "Old" is left to be removed by it. That removal
    // is what triggers the activity change under test.
    world.keepAcrossScenes(&kept.gameObject());
    Probe& leaving = addProbe(world, "Old");
    leaving.on["onDestroy"] = [&] { kept.gameObject().setActive(false); };
    game.frames(1);
    calls().clear();

    ASSERT_TRUE(game.engine().scenes().loadNow(std::string(GAPSHOT_TEST_DATA) + "/core/good/scenes/extra.json").ok());
    // No frame runs between the load and this check, so all three calls were made within loadNow.
    // Kept hears of its deactivation last, because it is caused by Old's onDestroy.
    EXPECT_EQ(calls(), (Lines{"Old.onDisable", "Old.onDestroy", "Kept.onDisable"}));
    kept.gameObject().setActive(true);
    EXPECT_EQ(calls().back(), "Kept.onEnable");
}

TEST_F(Lifecycle, AThrowingCallbackIsLoggedOnceAndTheGameGoesOn) {
    // Earlier lines are dropped so that the count of "failed" below covers only this test's
    // callbacks.
    game.log().clearLines();
    Probe& a = addProbe(world, "A");
    addProbe(world, "B");
    // One callback throws a standard exception, whose message reaches the log, the other a plain
    // int, which can only be logged as an unknown exception.
    a.on["update"] = [] { throw std::out_of_range("no such puck"); };
    a.on["fixedUpdate"] = [] { throw 42; };
    game.frames(3);
    // A's failing update neither keeps B from being called in the same pass nor stops A from being
    // called again in later frames.
    EXPECT_EQ(callsOf("update"), (Lines{"A", "B", "A", "B", "A", "B"}));
    EXPECT_EQ(callsOf("lateUpdate").size(), 6u);
    size_t failures = 0;
    // Each comparison adds 0 or 1. Update threw in all three frames, yet the total must be 2: one
    // line for update and one for fixedUpdate.
    for (const Log::Line& line : game.log().lines()) failures += line.text.find("failed") != std::string::npos;
    EXPECT_EQ(failures, 2u);
    EXPECT_TRUE(game.log().contains(Log::Level::Error, "CORE: Probe.update of 'A' failed: no such puck"));
    EXPECT_TRUE(game.log().contains(Log::Level::Error, "CORE: Probe.fixedUpdate of 'A' failed: an unknown exception"));
}

// Whatever joins a destroyed object before the frame ends goes with it, and
// nothing of it is left for the next frame to call.
TEST_F(Lifecycle, WhatJoinsADestroyedObjectGoesWithIt) {
    const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> cases = {
        {"component added", [](GameObject& doomed) { doomed.addComponent<Probe>(); }},
        {"child created", [&](GameObject& doomed) { addProbe(world, "Late", &doomed); }},
        {"child moved in", [&](GameObject& doomed) { addProbe(world, "Moved").gameObject().setParent(&doomed); }},
    };
    const size_t before = world.objectCount();
    for (const auto& [what, join] : cases) {
        GameObject* doomed = world.createObject("Doomed");
        // The object is destroyed first and joined afterwards, with no frame between, so each case
        // acts on an object that is already condemned but still exists.
        world.destroy(doomed);
        join(*doomed);
        // The first frame ends with the removal; the second would call anything left behind.
        game.frames(2);
        EXPECT_EQ(world.findObjectOfType<Probe>(), nullptr) << what;
        EXPECT_EQ(world.objectCount(), before) << what;
    }
}

// A path names every object from the root down, an unnamed one included, and follows a move.
TEST_F(Lifecycle, APathNamesTheChainFromTheRoot) {
    GameObject* table = world.createObject("Table");
    GameObject* zones = world.createObject("Zones", table);
    GameObject* unnamed = world.createObject("");
    GameObject* deep = world.createObject("Gap", world.createObject("", unnamed));
    // The unnamed root gives an empty path. "Gap" sits under an unnamed object under that unnamed
    // root, so its path is two empty names and "Gap" joined by slashes: "//Gap".
    const std::vector<std::pair<GameObject*, const char*>> cases = {
        {table, "Table"}, {zones, "Table/Zones"}, {unnamed, ""}, {deep, "//Gap"}};
    for (const auto& [object, path] : cases) EXPECT_EQ(object->path(), path);
    deep->setParent(zones);
    EXPECT_EQ(deep->path(), "Table/Zones/Gap");
}

TEST_F(Lifecycle, FindObjectOfTypeSeesOnlyActiveEnabledLiveComponents) {
    const std::vector<std::pair<const char*, std::function<void(Probe&)>>> cases = {
        {"active", [](Probe&) {}},
        {"object inactive", [](Probe& p) { p.gameObject().setActive(false); }},
        {"parent inactive", [](Probe& p) { p.gameObject().parent()->setActive(false); }},
        {"disabled", [](Probe& p) { p.setEnabled(false); }},
        {"destroyed", [&](Probe& p) { world.destroy(&p.gameObject()); }},
    };
    for (const auto& [state, change] : cases) {
        GameObject* parent = world.createObject("Parent");
        Probe& probe = addProbe(world, "Child", parent);
        // Each change is followed by the lookup without a frame between, so the searches must
        // reflect it immediately.
        change(probe);
        Probe* found = world.findObjectOfType<Probe>();
        EXPECT_EQ(found != nullptr, std::string(state) == "active") << state;
        EXPECT_EQ(world.findObjectsOfType<Probe>().size(), found ? 1u : 0u) << state;
        world.destroy(parent);
        // Carries out the removal without running a frame, so each case starts from a world
        // without the previous probe.
        world.flushDestroyed();
    }
}

// A probe of a type of its own, which takes its callbacks from Probe.
class ProbeKin : public Probe {};

TEST_F(Lifecycle, FindObjectsOfTypeGathersDerivedTypesInTheOrderAdded) {
    // An early question must not fix the answer as empty: the same search has to find B further
    // down.
    EXPECT_TRUE(world.findObjectsOfType<ProbeKin>().empty());  // asked before any exists
    Probe& a = addProbe(world, "A");
    world.createObject("B")->addComponent<ProbeKin>();
    addProbe(world, "C");
    const auto names = [&](const auto& found) {
        Lines out;
        for (const Behaviour* b : found) out.push_back(b->gameObject().name());
        return out;
    };
    EXPECT_EQ(names(world.findObjectsOfType<Probe>()), (Lines{"A", "B", "C"}));
    EXPECT_EQ(names(world.findObjectsOfType<ProbeKin>()), Lines{"B"});
    // Coming back keeps a component's place.
    a.setEnabled(false);
    // With A disabled the first match is B, a ProbeKin, so a search for the base type also returns
    // derived ones.
    EXPECT_EQ(world.findObjectOfType<Probe>()->gameObject().name(), "B");
    a.gameObject().setActive(false);
    // Enabling has no effect on the search yet, because the object is still inactive; the next
    // line completes the return. A must then be first again, not last as if newly added.
    a.setEnabled(true);
    a.gameObject().setActive(true);
    EXPECT_EQ(names(world.findObjectsOfType<Probe>()), (Lines{"A", "B", "C"}));
    game.frames(1);
    EXPECT_EQ(callsOf("update"), (Lines{"A", "B", "C"}));
}

// What becomes active while starts run starts in the same pass when it was
// added after the one starting, else in the next pass of the frame.
TEST_F(Lifecycle, StartsRunInTheOrderComponentsWereAdded) {
    Probe& early = addProbe(world, "Early");
    Probe& first = addProbe(world, "First");
    Probe& late = addProbe(world, "Late");
    early.gameObject().setActive(false);
    late.gameObject().setActive(false);
    // When First starts, Late lies ahead in the order and is reached in the same pass. Early lies
    // behind, so it has to wait for another pass.
    first.on["start"] = [&] {
        late.gameObject().setActive(true);
        early.gameObject().setActive(true);
    };
    game.frames(1);
    EXPECT_EQ(callsOf("start"), (Lines{"First", "Late", "Early"}));
    // All three update in this same frame, so the second pass of starts finishes before updates
    // begin. Updates follow the order of adding, not the order of starting.
    EXPECT_EQ(callsOf("update"), (Lines{"Early", "First", "Late"}));
}

}  // namespace
}  // namespace gs::test
