#pragma once
// The real arcade scene in a headless game, played through the ordinary
// pointer path at world points of the table.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "match/drag_object.h"
#include "match/manager.h"
#include "platform/input/input_system.h"
#include "support/test_game.h"

namespace gs::test {

using PrefInts = std::vector<std::pair<std::string, int>>;

inline constexpr glm::vec2 kGapCentre{0.0f, -0.85f};

class ArcadeTable {
public:
    // The preferences are written before the scene loads; one frame runs after it.
    explicit ArcadeTable(const PrefInts& prefs = {}, uint32_t seed = 1);

    TestGame& game() { return game_; }
    Manager& manager();
    // The level's puck of that name (PlayerPuck1, EnemyPuck2, ...).
    DragObject& puck(const std::string& name);
    glm::vec3 position(const std::string& puckName);
    // Puts a puck at a table point, at rest, as if it had slid there.
    void place(const std::string& puckName, glm::vec2 at);
    // The level's pucks of one owner.
    std::vector<DragObject*> pucks(bool opponents);
    // Every puck of one owner placed along the line y, 1.5 apart, as if shot there.
    void placeAll(bool opponents, float y);
    bool shown(const std::string& path) { return game_.get(path).activeSelf(); }
    std::string text(const std::string& path);
    int pref(const char* key) { return game_.prefs().getInt(key); }

    // One pointer event at a table point, then one frame.
    void pointer(PointerPhase phase, glm::vec2 world);
    // Presses the puck at its centre.
    void press(const std::string& puckName);
    // Moves the held pointer in steps of at most `pixelsPerFrame`, one frame each.
    void dragTo(glm::vec2 world, float pixelsPerFrame = 12.0f);
    // Sideways pointer movement in window pixels (positive: to the right), one frame each.
    void slide(float pixels, float pixelsPerFrame = 6.0f);
    void release();
    // Drags a near-half puck straight down onto the band to `pullTo`, turns
    // it towards `target` by moving sideways, and lets go.
    void shoot(const std::string& puckName, glm::vec2 target = kGapCentre, float pullTo = -6.6f);
    // Presses and releases a UI object (a button) at its centre.
    void click(const std::string& path);

    glm::vec2 screenOf(glm::vec2 world);

private:
    TestGame game_;
    glm::vec2 pointer_{0.0f};
};

}  // namespace gs::test
