#pragma once
// The real two-player scene in a headless game, played with scripted
// pointers (each finger its own id) at world points of the table.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "controls/one_on_one_drag.h"
#include "match/manager.h"
#include "platform/camera/camera.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "support/test_game.h"

namespace controls_test {

class TwoPlayerTable {
public:
    // Preferences are written before the scene loads. A few frames run after
    // it, so that every puck has settled which half it lies in.
    explicit TwoPlayerTable(const std::vector<std::pair<std::string, int>>& prefs = {}, const std::string& scene = "3") {
        for (const auto& [key, value] : prefs) game.prefs().setInt(key, value);
        game.load(scene);
        game.frames(4);
    }

    Manager& manager() { return *Manager::instance(game.world()); }
    template <class Puck = oneOnOneDrag> Puck& puck(const std::string& name) { return game.component<Puck>("Pucks/" + name); }
    glm::vec2 at(const std::string& name) { return glm::vec2(game.get("Pucks/" + name).transform().position()); }
    glm::vec2 velocity(const std::string& name) { return glm::vec2(game.component<gs::Rigidbody>("Pucks/" + name).getVelocity()); }
    // Puts a puck at a table point, at rest, and lets the physics see it there.
    void place(const std::string& name, glm::vec2 where) {
        gs::GameObject& puck = game.get("Pucks/" + name);
        puck.transform().setPosition(glm::vec3(where, 0.0f));
        if (auto* body = puck.getComponent<gs::Rigidbody>()) body->setVelocity(glm::vec3(0.0f));
        game.frames(6);
    }

    // Pointer events at table points; each call queues one event, frames() runs them.
    void down(int pointer, glm::vec2 world) { event(pointer, gs::PointerPhase::Down, world); }
    void move(int pointer, glm::vec2 world) { event(pointer, gs::PointerPhase::Move, world); }
    void up(int pointer) { event(pointer, gs::PointerPhase::Up, last_[pointer]); }
    // Several pointers moving together, each in steps, one frame a step.
    void glide(const std::vector<std::pair<int, glm::vec2>>& goals, int steps = 12) {
        std::vector<glm::vec2> from;
        for (const auto& goal : goals) from.push_back(last_[goal.first]);
        for (int s = 1; s <= steps; ++s) {
            for (size_t i = 0; i < goals.size(); ++i) move(goals[i].first, glm::mix(from[i], goals[i].second, float(s) / float(steps)));
            game.frames(1);
        }
    }
    // Presses a puck, drags it straight to `pullTo`, turns it by `sideways` pixels and lets go.
    void shoot(int pointer, const std::string& name, glm::vec2 pullTo, float sideways = 0.0f) {
        down(pointer, at(name));
        game.frames(1);
        glide({{pointer, pullTo}});
        if (sideways != 0.0f) {
            const glm::vec2 screen = screenOf(last_[pointer]) + glm::vec2(sideways, 0.0f);
            game.input().injectPointer(pointer, gs::PointerPhase::Move, screen);
            game.frames(1);
        }
        up(pointer);
        game.frames(1);
    }

    glm::vec2 screenOf(glm::vec2 world) { return game.screenPoint(world); }

    gs::test::TestGame game;

private:
    void event(int pointer, gs::PointerPhase phase, glm::vec2 world) {
        last_[pointer] = world;
        game.input().injectPointer(pointer, phase, screenOf(world));
    }
    std::map<int, glm::vec2> last_;
};

}  // namespace controls_test
