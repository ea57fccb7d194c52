/*
 * Checks operations that a component schedules by name with a delay in seconds, to be run by the
 * scheduler once scaled time has reached the due moment. The probe's ping and pong leave lines in
 * the shared call list, and pings are also counted, so the tests can tell both order and frame.
 * Unlike routines, these calls do not depend on their object being active.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace gs::test {
namespace {

using Lines = std::vector<std::string>;

// There is no game in the fixture, because several tests need a frame time of their own.
class ScheduledCalls : public ::testing::Test {
protected:
    void SetUp() override { calls().clear(); }
};

// Frames until the probe's first ping, or -1 when none came within `limit`.
int framesUntilPing(TestGame& game, Probe& probe, int limit = 400) {
    // Counting from 1 makes the result the number of frames run, including the one with the ping.
    // The probe must not have been pinged before. The limit of 400 is well above the longest delay
    // expected here, 120 frames.
    for (int frame = 1; frame <= limit; ++frame) {
        game.frames(1);
        if (probe.pings > 0) return frame;
    }
    return -1;
}

TEST_F(ScheduledCalls, RunInOrderOfDueTimeThenOfScheduling) {
    TestGame game(atFrameTime(1.0f));  // one frame passes every delay below
    Probe& a = addProbe(game.world(), "A");
    Probe& b = addProbe(game.world(), "B");
    // Sorted by delay this gives B.pong at 0, the two pings at 0.2 and A.pong at 0.5. B's ping was
    // scheduled before A's although A was created first, so the tie shows that scheduling order
    // decides.
    a.invoke("pong", 0.5f);
    b.invoke("ping", 0.2f);
    a.invoke("ping", 0.2f);
    b.invoke("pong", 0.0f);
    calls().clear();
    game.frames(1);
    const Lines ran = {"B.pong", "B.ping", "A.ping", "A.pong"};
    Lines seen;
    // The frame also records start, update and the like, so only the scheduled operations are
    // picked out.
    for (const std::string& line : calls())
        if (line.ends_with(".ping") || line.ends_with(".pong")) seen.push_back(line);
    EXPECT_EQ(seen, ran);
}

TEST_F(ScheduledCalls, AZeroDelayCallMadeInAFrameRunsInTheNext) {
    TestGame game;
    Probe& a = addProbe(game.world(), "A");
    a.on["update"] = [&] {
        a.invoke("ping", 0.0f);
        a.on.erase("update");
    };
    game.frames(1);
    // The call was due the moment it was made, yet it must not run in the frame that made it.
    EXPECT_EQ(a.pings, 0);
    game.frames(1);
    EXPECT_EQ(a.pings, 1);
}

TEST_F(ScheduledCalls, WaitScaledSeconds) {
    struct Case {
        float frameTime, timeScale, delay;
        int frames;  // -1: never
    };
    // One second at 1/60 s per frame takes 60 frames, 120 at half scale and 30 at double; at scale
    // 0 time stands still and the call never comes.
    const Case cases[] = {
        {1 / 60.0f, 1.0f, 1.0f, 60}, {1 / 60.0f, 0.5f, 1.0f, 120}, {1 / 60.0f, 2.0f, 1.0f, 30},
        {1 / 60.0f, 1.0f, 0.1f, 6},  {1 / 60.0f, 0.0f, 0.1f, -1},
        // 50 frames of 0.02f add up to a hair under 1: still on time.
        {0.02f, 1.0f, 1.0f, 50},     {0.02f, 1.0f, 2.0f, 100},
    };
    for (const Case& c : cases) {
        TestGame game(atFrameTime(c.frameTime));
        // The due time is then counted from a clock that has already advanced, where rounding
        // could shift the call by a frame.
        game.frames(7);  // not at time zero
        Probe& probe = addProbe(game.world(), "A");
        game.world().time().timeScale = c.timeScale;
        probe.invoke("ping", c.delay);
        EXPECT_EQ(framesUntilPing(game, probe), c.frames)
            << c.delay << " s at scale " << c.timeScale << ", frame time " << c.frameTime;
    }
}

// A scheduled call is never cancelled: it runs on an inactive object or a
// disabled component, and is skipped only once its component is gone.
TEST_F(ScheduledCalls, RunWhateverTheStateUnlessTheComponentIsGone) {
    struct Case {
        const char* state;
        std::function<void(World&, Probe&)> apply;
        bool runs;
    };
    const Case cases[] = {
        {"active", [](World&, Probe&) {}, true},
        {"object inactive", [](World&, Probe& p) { p.gameObject().setActive(false); }, true},
        {"parent inactive", [](World&, Probe& p) { p.gameObject().parent()->setActive(false); }, true},
        {"disabled", [](World&, Probe& p) { p.setEnabled(false); }, true},
        {"component destroyed", [](World& w, Probe& p) { w.destroy(&p); }, false},
        {"object destroyed", [](World& w, Probe& p) { w.destroy(&p.gameObject()); }, false},
    };
    for (const Case& c : cases) {
        TestGame game;
        Probe& probe = addProbe(game.world(), "A", game.world().createObject("Parent"));
        probe.invoke("ping", 0.5f);
        c.apply(game.world(), probe);
        calls().clear();
        // One second is past the delay of 0.5, so the call is due in each case, whether it runs or
        // is skipped.
        game.seconds(1);
        EXPECT_EQ(callsOf("ping").size(), c.runs ? 1u : 0u) << c.state;
        // A call whose component is gone must leave the queue as well, and without a warning.
        EXPECT_EQ(game.world().scheduler().pendingCalls(), 0u) << c.state;
        EXPECT_FALSE(game.log().contains(Log::Level::Warning, "SCHEDULER")) << c.state;
    }
}

TEST_F(ScheduledCalls, AnUnknownOperationIsLoggedAndSkipped) {
    TestGame game;
    Probe& probe = addProbe(game.world(), "A");
    // Both calls are due in the same frame with the unknown one first, so the ping shows that it
    // does not hold up those behind it.
    probe.invoke("explode", 0.0f);
    probe.invoke("ping", 0.0f);
    game.frames(1);
    EXPECT_TRUE(game.log().contains(Log::Level::Warning, "Probe has no operation 'explode'"));
    EXPECT_EQ(probe.pings, 1);
}

}  // namespace
}  // namespace gs::test
