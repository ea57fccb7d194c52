#pragma once
// A component that writes down every lifecycle callback it gets, for the
// core tests of one program (registered once, in lifecycle_test.cpp).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "support/test_game.h"

namespace gs::test {

// "<object name>.<callback>" lines in the order the engine made the calls.
inline std::vector<std::string>& calls() {
    static std::vector<std::string> lines;
    return lines;
}

// The calls of one kind only, as object names ("update" -> {"A", "B"}).
inline std::vector<std::string> callsOf(const std::string& callback) {
    std::vector<std::string> names;
    for (const std::string& line : calls())
        if (line.size() > callback.size() && line.ends_with("." + callback))
            names.push_back(line.substr(0, line.size() - callback.size() - 1));
    return names;
}

class Probe : public Behaviour {
public:
    int value = 0;
    Ref<Probe> peer;
    int pings = 0;
    int seenPeerValue = -1;  // the peer's value as awake found it

    // Runs after the callback of that name is written down.
    std::map<std::string, std::function<void()>> on;

    void ping() {
        ++pings;
        note("ping");
    }
    void pong() { note("pong"); }

    void awake() override {
        if (peer) seenPeerValue = peer->value;
        note("awake");
    }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDestroy() override { note("onDestroy"); }

    template <class T>
    static void describe(T& t) {
        t.field("value", &Probe::value);
        t.field("peer", &Probe::peer);
        t.field("pings", &Probe::pings);
        t.operation("ping", &Probe::ping);
        t.operation("pong", &Probe::pong);
    }

private:
    void note(const std::string& callback) {
        calls().push_back(gameObject().name() + "." + callback);
        if (auto it = on.find(callback); it != on.end() && it->second) it->second();
    }
};

// An object with a probe, created outside any batch (so it wakes at once).
inline Probe& addProbe(World& world, const std::string& name, GameObject* parent = nullptr) {
    return *world.createObject(name, parent)->addComponent<Probe>();
}

// A headless game whose frames last `seconds`.
inline EngineOptions atFrameTime(float seconds) {
    EngineOptions options = TestGame::defaults();
    options.frameTime = seconds;
    return options;
}

}  // namespace gs::test
