/*
 * Tries UIDrag on the flat two-player scene: catching a moving puck, launching one from a pull,
 * counting arrivals and refusing a drag. FlatTable adds the flat scene's lookups to the shared
 * pointer helpers, and whooshes tells a launch from a plain release by its sound.
 */
#include <gtest/gtest.h>

#include "controls/two_player_table.h"
#include "controls/ui_drag.h"
#include "platform/audio/audio_system.h"

namespace {

using controls_test::TwoPlayerTable;

// The pucks of this scene carry a Rigidbody2D, while the base class's velocity and place look for
// a Rigidbody, so these 2D versions must be used here instead.
struct FlatTable : TwoPlayerTable {
    FlatTable() : TwoPlayerTable({}, "two_player_flat") {}
    UIDrag& drag(const std::string& name) { return puck<UIDrag>(name); }
    glm::vec2 velocity2d(const std::string& name) { return game.component<gs::Rigidbody2D>("Pucks/" + name).getVelocity(); }
    void place2d(const std::string& name, glm::vec2 where) {
        game.get("Pucks/" + name).transform().setPosition(glm::vec3(where, 0.0f));
        game.component<gs::Rigidbody2D>("Pucks/" + name).setVelocity({0.0f, 0.0f});
        game.frames(6);
    }
    // Drags from `from` to (x, pullTo) and lets go.
    void pullAndRelease(glm::vec2 from, float pullTo) {
        // The press gets a frame of its own before the glide, and x never changes, so the pull is
        // straight.
        down(1, from);
        game.frames(1);
        glide({{1, {from.x, pullTo}}});
        up(1);
        game.frames(1);
    }
};

// Counts over the list of recorded sounds, so callers compare the number before and after an
// action.
int whooshes(const gs::test::TestGame& game) {
    int n = 0;
    for (const gs::RecordedPlay& play : game.sounds()) n += play.clip.find("whoosh") != std::string::npos;
    return n;
}

TEST(UIDrag, EveryDragEventStopsThePuckSoAMovingOneCanBeCaught) {
    FlatTable table;
    table.game.component<gs::Rigidbody2D>("Pucks/NearPuck3").setVelocity({3.0f, 4.0f});
    table.game.frames(1);
    const glm::vec2 at = table.at("NearPuck3");
    table.down(1, at);
    table.game.frames(1);
    table.glide({{1, at + glm::vec2(0.5f, 0.0f)}}, 3);
    // The puck had a speed of 5 before the press, and exact zero shows that nothing of it is left.
    EXPECT_EQ(table.velocity2d("NearPuck3"), glm::vec2(0.0f));
    EXPECT_EQ(table.game.get("Pucks/NearPuck3").layer(), UIDrag::kRestingLayer);
}

// Toward the other half from either half, whoever owns the puck; only a
// pulled release launches, with the whoosh.
TEST(UIDrag, APullLaunchesTowardTheOtherHalfWhoeverOwnsThePuck) {
    struct Case {
        const char* puck;
        glm::vec2 from;
        float pullTo;
        // The vertical direction the shot must take: pulled from 4.8 out to 5.9 the puck has to
        // fly down, -1, and from -4.8 out to -5.9 it has to fly up, +1.
        float sign;
    };
    for (const Case& c : {Case{"NearPuck3", {0.8f, 4.8f}, 5.9f, -1.0f}, Case{"FarPuck3", {0.8f, -4.8f}, -5.9f, +1.0f},
                          Case{"FarPuck3", {0.8f, 4.8f}, 5.9f, -1.0f}}) {
        FlatTable table;
        // -6.15 lies beyond the -5.9 that the second case pulls to.
        table.drag(c.puck).minYposPlayer = -6.15f;
        table.place2d(c.puck, c.from);
        // Taken after the puck is placed, so that only sounds of the pull itself make the
        // difference.
        const int before = whooshes(table.game);
        table.pullAndRelease(c.from, c.pullTo);
        EXPECT_GT(table.velocity2d(c.puck).y * c.sign, 5.0f) << c.puck << " from " << c.from.y;
        EXPECT_EQ(whooshes(table.game), before + 1);
        EXPECT_EQ(table.game.get(std::string("Pucks/") + c.puck).layer(), UIDrag::kRestingLayer);
    }
    FlatTable table;
    const glm::vec2 pressed = table.at("NearPuck3");
    const int before = whooshes(table.game);
    // This pull goes toward the middle of the table instead of away from it, so it must neither
    // launch nor sound.
    table.pullAndRelease(pressed, -3.0f);
    EXPECT_EQ(table.at("NearPuck3"), pressed) << "no band: back where it was pressed";
    EXPECT_EQ(whooshes(table.game), before);
}

TEST(UIDrag, APuckCountsOncePerVisitAndABonusRoundCountsNoFirstPlayerArrival) {
    for (const bool bonus : {false, true}) {
        FlatTable table;
        // Set before the first arrival, since the score is added while the frames of place2d run.
        table.manager().bonus = bonus;
        table.place2d("NearPuck1", {-1.5f, 3.0f});
        table.place2d("NearPuck1", {-1.5f, 6.8f});  // out of the far volume at its top edge
        table.place2d("NearPuck1", {-1.5f, 3.0f});
        // The three stops make two arrivals in the far half, but the latch stays set after the
        // first, so the score is 1 and not 2.
        EXPECT_EQ(table.manager().currentScorePlayer, bonus ? 0 : 1) << bonus;
        EXPECT_TRUE(table.drag("NearPuck1").playerScoreAdded) << "the latch is set either way";
    }
}

TEST(UIDrag, APuckThatMayNotBeDraggedOnlyForgetsNothing) {
    FlatTable table;
    table.drag("NearPuck3").dragAble = false;
    const glm::vec2 before = table.at("NearPuck3");
    // A full press, pull and release; the exact comparison below shows that the puck did not
    // follow the finger even slightly.
    table.pullAndRelease(before, -5.9f);
    EXPECT_EQ(table.at("NearPuck3"), before);
}

}  // namespace
