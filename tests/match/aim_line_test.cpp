// While a puck is pulled its aim line shows where it goes: to the wall, or
// through the gap and on when the line clears the posts.
#include <cmath>

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "match/aim_line.h"
#include "match/shot_gesture.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;

constexpr float kWallY = -0.85f;

// The highest y of the line's dots on show; nothing when none shows.
std::optional<float> lineTop(ArcadeTable& table) {
    std::optional<float> top;
    for (const auto& dot : table.game().component<AimLine>("NearBand").dots)
        if (dot && dot->activeSelf()) top = std::max(top.value_or(-100.0f), dot->transform().position().y);
    return top;
}

TEST(AimLine, ShowsThePulledShotToTheWallOrThroughTheGap) {
    ArcadeTable table({{"levelNum", 2}});
    table.game().seconds(8.1);  // the opponent search
    EXPECT_FALSE(lineTop(table)) << "nothing pulled, nothing shown";
    table.press("PlayerPuck1");
    table.dragTo({table.position("PlayerPuck1").x, -6.6f});
    ASSERT_TRUE(table.puck("PlayerPuck1").slingBound);
    const glm::vec3 at = table.position("PlayerPuck1");
    const float toGap = glm::degrees(std::atan2(-at.x, kWallY - at.y));
    table.slide(ShotGesture::aimPixels(toGap, table.game().world()));
    ASSERT_TRUE(lineTop(table));
    EXPECT_GT(*lineTop(table), kWallY + 1.0f) << "on through the gap";

    table.slide(ShotGesture::aimPixels(-toGap - 20.0f, table.game().world()));  // into the wall on the left
    ASSERT_TRUE(lineTop(table));
    EXPECT_LE(*lineTop(table), kWallY) << "it stops at the wall";

    table.release();
    EXPECT_FALSE(lineTop(table)) << "gone with the shot";
}

}  // namespace
