#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a built-in player plays: its pace, its reaction, its hand and its aim,
// in seconds and world units, so that what it does in a second of play does
// not depend on how many frames the second has.
struct PlayerModel {
    std::string name;
    float thinkTime = 1.6f;   // seconds from letting a shot go to pressing the next puck
    float reaction = 0.4f;    // seconds from the clock starting to the first press
    float aimSpread = 0.5f;   // world units of randomness where the aim line crosses the gap
    float handSpeed = 24.0f;  // world units a second the pointer moves while dragging
    float aimSpeed = 180.0f;  // degrees a second the sideways movement turns the puck
    float holdTime = 0.05f;   // seconds held still at full aim before letting go
};

// The built-in models by name: "novice", "average" (the default) and "expert".
std::optional<PlayerModel> playerModelNamed(std::string_view name);
const PlayerModel& defaultPlayerModel();
std::vector<std::string> playerModelNames();
