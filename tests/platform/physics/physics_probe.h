/*
 * A component that tests place in a scene to learn which callbacks its object received and in what
 * order. Each callback appends one text line to a shared list, which tests read through changes()
 * for order or count() for totals. The list is not cleared here, so totals cover the probe's whole
 * life.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/data/component_table.h"

// Records the physics and pointer events its object hears, as "kind Other" lines.
class PhysicsProbe : public gs::Behaviour {
public:
    std::vector<std::string> events;
    bool markSteps = false;  // write "step" after each physics step's events

    void fixedUpdate() override {
        if (markSteps) events.push_back("step");
    }

    void onTriggerEnter(gs::GameObject& o) override { add("triggerEnter", o); }
    void onTriggerStay(gs::GameObject& o) override { add("triggerStay", o); }
    void onTriggerExit(gs::GameObject& o) override { add("triggerExit", o); }
    void onCollisionEnter(gs::GameObject& o) override { add("collisionEnter", o); }
    void onCollisionExit(gs::GameObject& o) override { add("collisionExit", o); }
    void onTriggerEnter2D(gs::GameObject& o) override { add("triggerEnter2D", o); }
    void onTriggerStay2D(gs::GameObject& o) override { add("triggerStay2D", o); }
    void onTriggerExit2D(gs::GameObject& o) override { add("triggerExit2D", o); }
    void onCollisionEnter2D(gs::GameObject& o) override { add("collisionEnter2D", o); }
    void onCollisionExit2D(gs::GameObject& o) override { add("collisionExit2D", o); }

    // Events other than stays and step marks, for checking their order.
    std::vector<std::string> changes() const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.find("Stay") == std::string::npos && e != "step") out.push_back(e);
        return out;
    }
    // Compares whole lines, so "collisionEnter Block" does not count "collisionEnter2D Block". An
    // event that never came gives 0.
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }

    template <class T>
    static void describe(T& t) {
        t.field("markSteps", &PhysicsProbe::markSteps);
    }

private:
    // Stores the other object's name as text, so the line stays readable after that object is
    // gone.
    void add(const char* kind, gs::GameObject& other) { events.push_back(std::string(kind) + " " + other.name()); }
};

// Being inline, this is one variable however many tests include the header, so the type registers
// once, at start-up, before scenes name it.
inline const bool kPhysicsProbeRegistered = gs::registerComponent<PhysicsProbe>("PhysicsProbe");
