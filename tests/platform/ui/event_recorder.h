#pragma once
// A component that writes down the UI events it receives, for the pointer tests.
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace gs::test {

class EventRecorder : public Behaviour {
public:
    std::vector<std::string> events;
    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
    void onBeginDrag(const PointerEvent& e) override { note("begin", e); }
    void onDrag(const PointerEvent& e) override { note("drag", e); }
    void onEndDrag(const PointerEvent& e) override { note("end", e); }

    template <class T> static void describe(T&) {}

private:
    void note(const char* what, const PointerEvent& e) { events.push_back(what + std::string(e.pointerId ? std::to_string(e.pointerId) : "")); }
};

// A world object that only hears presses on its shape.
class MouseRecorder : public Behaviour {
public:
    int presses = 0;
    void onMouseDown() override { ++presses; }
    template <class T> static void describe(T&) {}
};

}  // namespace gs::test
