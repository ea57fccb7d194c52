// Per-world events and the per-world "the one in this game" reference.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world_events.h"
#include "platform/core/world_instance.h"
#include "support/test_game.h"

namespace gs::test {
namespace {

struct Ping {
    int n = 0;
};

class Listener : public Behaviour {
public:
    // One constant shared by all worlds, so it cannot hold the component itself: the world passed
    // in decides which instance is read.
    static constexpr WorldInstance<Listener> instance{};
    std::vector<int> heard;
    int bare = 0;
    void hear(const Ping& ping) { heard.push_back(ping.n); }
    void count() { ++bare; }
};

// Listeners made here already handle Ping with `hear`, which matters when a test registers a
// second handler.
Listener& listener(World& world, const char* name) {
    Listener* l = world.createObject(name)->addComponent<Listener>();
    WorldEvents<Ping>::listen(*l, &Listener::hear);
    return *l;
}

TEST(WorldEvents, ReachTheListenersThatAreThereActiveAndEnabled) {
    TestGame game;
    World& world = game.world();
    Listener& awake = listener(world, "Awake");
    Listener& sleeping = listener(world, "Sleeping");
    Listener& disabled = listener(world, "Disabled");
    Listener& gone = listener(world, "Gone");
    WorldEvents<Ping>::listen(awake, &Listener::hear);  // listening again is listening once
    // A listener has one place per event type, whatever the handler. `hear` took it, so `count` is
    // ignored and `bare` stays 0.
    WorldEvents<Ping>::listen(awake, &Listener::count);
    sleeping.gameObject().setActive(false);
    disabled.setEnabled(false);
    // Only marked as destroyed, since no frame runs before the event is raised.
    world.destroy(&gone.gameObject());
    WorldEvents<Ping>::raise(world, {1});
    EXPECT_EQ(awake.heard, std::vector<int>{1});
    EXPECT_EQ(awake.bare, 0) << "the second handler of one listener is not added";
    EXPECT_TRUE(sleeping.heard.empty());
    EXPECT_TRUE(disabled.heard.empty());
    sleeping.gameObject().setActive(true);
    // Registration outlasts deactivation, so no new listen is needed. The event missed meanwhile
    // is not delivered later: only 2 is heard.
    WorldEvents<Ping>::raise(world, {2});
    EXPECT_EQ(sleeping.heard, std::vector<int>{2});
}

TEST(WorldEvents, AHandlerWithoutTheEventAndOneThatAddsAListener) {
    TestGame game;
    World& world = game.world();
    Listener* counter = world.createObject("Counter")->addComponent<Listener>();
    WorldEvents<Ping>::listen(*counter, &Listener::count);
    Listener* late = nullptr;
    Listener* adder = world.createObject("Adder")->addComponent<Listener>();
    // The handler captures the test's locals by reference, so they must outlive each raise. The
    // check on `late` keeps the second event from adding another listener.
    WorldEvents<Ping>::listen(*adder, [&](Listener&, const Ping&) {
        if (!late) late = &listener(world, "Late");
    });
    // The new listener registers while this event is still being delivered, so the set of
    // listeners grows during the walk and the newcomer must be left out.
    WorldEvents<Ping>::raise(world, {1});
    EXPECT_EQ(counter->bare, 1);
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->heard.empty()) << "a listener added by a handler hears the next event";
    WorldEvents<Ping>::raise(world, {2});
    EXPECT_EQ(late->heard, std::vector<int>{2});
}

TEST(WorldEvents, TwoEnginesKeepTheirOwnListenersAndInstances) {
    TestGame first, second;
    Listener& a = listener(first.world(), "A");
    Listener& b = listener(second.world(), "B");
    Listener::instance.set(a);
    EXPECT_EQ(Listener::instance(first.world()), &a);
    EXPECT_EQ(Listener::instance(second.world()), nullptr);
    // `set` takes no world: the component's own world decides where it is stored, so the first
    // world's instance stays as it was.
    Listener::instance.set(b);
    EXPECT_EQ(Listener::instance(first.world()), &a);
    WorldEvents<Ping>::raise(first.world(), {1});
    EXPECT_EQ(a.heard, std::vector<int>{1});
    EXPECT_TRUE(b.heard.empty());
    first.world().destroy(&a.gameObject());
    // Read directly after destroy with no frame between, so the reference must not wait for the
    // actual removal.
    EXPECT_EQ(Listener::instance(first.world()), nullptr) << "the instance reads empty once it is gone";
}

}  // namespace
}  // namespace gs::test
