/*
 * Checks coroutines that a component starts and the world's scheduler resumes. Starting one runs
 * its body up to the first wait; after that it continues in the frame where the wait is over,
 * until it finishes, throws, is stopped, or loses its active object. Most tests count steps, and
 * as the first step falls in the start itself, a routine resumed n times has counted n + 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace gs::test {
namespace {

// Counts a step, then waits, for ever.
Routine repeat(int& steps, WaitAwaitable each) {
    // The loop has no exit, so this routine ends only from outside. The counter is held by
    // reference and must outlive the routine, while the wait is a copy kept in the coroutine and
    // used again on each turn.
    for (;;) {
        ++steps;
        co_await each;
    }
}

// The members build on one another, game, then world, then probe, so their order matters. SetUp
// comes after them and clears the calls the probe made on waking.
class Routines : public ::testing::Test {
protected:
    void SetUp() override { calls().clear(); }
    TestGame game;
    World& world = game.world();
    Probe& probe = addProbe(world, "A", world.createObject("Parent"));
    int steps = 0;
};

TEST_F(Routines, RunAtOnceUntilTheFirstWaitThenOncePerFrame) {
    probe.on["update"] = [&] {
        // Started in the middle of a frame, the routine takes its first step at once but must not
        // be resumed in that same frame: 1 after the first frame, then 4 after three more.
        probe.startRoutine(repeat(steps, Behaviour::nextFrame()));
        probe.on.erase("update");
    };
    game.frames(1);
    EXPECT_EQ(steps, 1);
    game.frames(3);
    EXPECT_EQ(steps, 4);
}

TEST_F(Routines, WaitScaledOrRealTime) {
    struct Case {
        float timeScale;
        WaitAwaitable wait;
        int framesPerStep;  // 0: never resumes
    };
    // Half a second is 30 frames at normal speed and 60 at half speed, and it never passes at
    // scale 0. Real-time waits ignore the scale, and a wait of zero still costs one frame.
    const Case cases[] = {
        {1.0f, Behaviour::wait(0.5f), 30},         {0.5f, Behaviour::wait(0.5f), 60},
        {0.0f, Behaviour::wait(0.5f), 0},          {0.0f, Behaviour::waitRealtime(0.5f), 30},
        {4.0f, Behaviour::waitRealtime(0.5f), 30}, {1.0f, Behaviour::wait(0.0f), 1},
    };
    for (const Case& c : cases) {
        TestGame fresh;
        Probe& owner = addProbe(fresh.world(), "A");
        fresh.world().time().timeScale = c.timeScale;
        int count = 0;
        owner.startRoutine(repeat(count, c.wait));
        fresh.frames(120);
        // The leading 1 is the step made on starting. 120 frames at 30 per step give 5, at 60 per
        // step 3. The test for zero avoids a division by zero and leaves just the first step.
        const int expected = 1 + (c.framesPerStep ? 120 / c.framesPerStep : 0);
        EXPECT_EQ(count, expected) << "scale " << c.timeScale << ", " << c.wait.request.seconds << " s";
    }
}

TEST_F(Routines, StopOneOrAllOfAComponent) {
    int other = 0;
    const RoutineId first = probe.startRoutine(repeat(steps, Behaviour::nextFrame()));
    probe.startRoutine(repeat(other, Behaviour::nextFrame()));
    game.frames(2);
    probe.stopRoutine(first);
    game.frames(2);
    // The stopped routine has its first step plus two frames, 3 in all; the other ran through all
    // four frames and has 5.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(other, 5);
    EXPECT_EQ(world.scheduler().runningRoutines(), 1u);

    probe.stopAllRoutines();
    game.frames(2);
    EXPECT_EQ(other, 5);
    EXPECT_EQ(world.scheduler().runningRoutines(), 0u);
}

// Deactivation and destruction end a routine for good; disabling the
// component alone does not.
TEST_F(Routines, EndWhenTheirObjectIsDeactivatedOrDestroyed) {
    struct Case {
        const char* change;
        std::function<void(World&, Probe&)> apply;
        bool continues;
    };
    const Case cases[] = {
        {"object deactivated", [](World&, Probe& p) { p.gameObject().setActive(false); }, false},
        {"parent deactivated", [](World&, Probe& p) { p.gameObject().parent()->setActive(false); }, false},
        {"object destroyed", [](World& w, Probe& p) { w.destroy(&p.gameObject()); }, false},
        {"component destroyed", [](World& w, Probe& p) { w.destroy(&p); }, false},
        {"component disabled", [](World&, Probe& p) { p.setEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        TestGame fresh;
        Probe& owner = addProbe(fresh.world(), "A", fresh.world().createObject("Parent"));
        int count = 0;
        owner.startRoutine(repeat(count, Behaviour::nextFrame()));
        fresh.frames(1);
        c.apply(fresh.world(), owner);
        fresh.frames(1);  // the routine is due in this frame
        // Switching everything back on must not revive an ended routine. The lookups guard against
        // the cases where the object was destroyed.
        if (fresh.world().find("Parent")) fresh.world().find("Parent")->setActive(true);
        if (fresh.world().find("Parent/A")) fresh.world().find("Parent/A")->setActive(true);
        fresh.frames(2);
        // Start and first frame make 2. A routine that survives adds one in the frame after the
        // change and two in the last frames, 5 in all.
        EXPECT_EQ(count, c.continues ? 5 : 2) << c.change;
    }
}

TEST_F(Routines, ARoutineMayDeactivateOrDestroyItsOwnObject) {
    const std::vector<std::pair<const char*, std::function<void(Probe&)>>> cases = {
        {"deactivates", [](Probe& p) { p.gameObject().setActive(false); }},
        {"destroys", [](Probe& p) { p.gameObject().world().destroy(&p.gameObject()); }},
        {"stops all", [](Probe& p) { p.stopAllRoutines(); }},
    };
    for (const auto& [what, act] : cases) {
        TestGame fresh;
        Probe& owner = addProbe(fresh.world(), "A");
        int before = 0;
        int after = 0;
        // The lambda captures nothing and takes all it needs as parameters, because parameters
        // live in the coroutine while captures would go with the lambda. `endIt` is taken by
        // value, so the coroutine has its own copy.
        auto selfEnding = [](Probe& p, std::function<void(Probe&)> endIt, int& before, int& after) -> Routine {
            co_await Behaviour::nextFrame();
            ++before;
            // The routine is itself running when it ends its owner. The call returns, the routine
            // goes on to its next wait, and it must never be resumed from there.
            endIt(p);
            co_await Behaviour::nextFrame();
            ++after;
        };
        owner.startRoutine(selfEnding(owner, act, before, after));
        fresh.frames(4);
        EXPECT_EQ(before, 1) << what;
        EXPECT_EQ(after, 0) << what;
        EXPECT_EQ(fresh.world().scheduler().runningRoutines(), 0u) << what;
    }
}

// The glide of the puck controllers: single-precision steps of 1/10 reach 1
// only after the tenth addition (1.0000001), so the loop runs ten times.
TEST_F(Routines, TheTenthStepLoopRunsTenTimesInOneSecond) {
    // Ten waits of 0.1 s take 6 frames each at 1/60 s and 5 each at 0.02 s, so 60 and 50 frames. A
    // wait that came a frame late through rounding would make the total too large.
    const std::pair<float, long> framesPerSecond[] = {{1 / 60.0f, 60}, {0.02f, 50}};
    for (const auto& [frameTime, frames] : framesPerSecond) {
        TestGame fresh(atFrameTime(frameTime));
        Probe& owner = addProbe(fresh.world(), "A");
        int count = 0;
        long endFrame = 0;
        auto glide = [](int& count, long& endFrame, const Time& clock) -> Routine {
            float distanceCoverd = 0;
            const float speed = 1.0f / 10.0f;
            while (distanceCoverd < 1) {
                ++count;
                distanceCoverd += speed;
                co_await Behaviour::wait(0.1f);
            }
            // Reached only after the tenth wait is over, so the difference in frames spans all ten
            // waits.
            endFrame = clock.frameCount;
        };
        // A few frames first, so that the waits are not measured from time zero.
        fresh.frames(3);
        const long startFrame = fresh.world().time().frameCount;
        owner.startRoutine(glide(count, endFrame, fresh.world().time()));
        // Far more than the 60 frames needed, so an eleventh step would show in the count.
        fresh.frames(200);
        EXPECT_EQ(count, 10) << frameTime;
        EXPECT_EQ(endFrame - startFrame, frames) << frameTime;
    }
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnded) {
    auto failing = [](int& steps) -> Routine {
        ++steps;
        co_await Behaviour::nextFrame();
        // Thrown after the first wait, so the exception comes up while the scheduler resumes the
        // routine, not inside startRoutine.
        throw std::runtime_error("the puck is gone");
    };
    probe.startRoutine(failing(steps));
    game.frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(game.log().contains(Log::Level::Error, "the puck is gone"));
    EXPECT_EQ(world.scheduler().runningRoutines(), 0u);
}

TEST_F(Routines, AnInactiveObjectCannotStartOne) {
    probe.gameObject().setActive(false);
    // The id 0 means that nothing was started. The body does not even run to its first wait, so
    // the count stays 0.
    EXPECT_EQ(probe.startRoutine(repeat(steps, Behaviour::nextFrame())), 0u);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(world.scheduler().runningRoutines(), 0u);
}

}  // namespace
}  // namespace gs::test
