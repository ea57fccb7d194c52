#include "match/player_model.h"

#include <array>

namespace {
// novice: about 3 s between shots, slow hands and a wider aim; expert: about
// 1.2 s and a tight aim. The average player shoots about every 1.9 s.
const std::array<PlayerModel, 3> kModels{{
    {"novice", 2.3f, 1.0f, 0.6f, 12.0f, 120.0f, 0.15f},
    {"average", 1.6f, 0.4f, 0.5f, 24.0f, 180.0f, 0.05f},
    {"expert", 0.9f, 0.25f, 0.2f, 30.0f, 240.0f, 0.03f},
}};
}  // namespace

std::optional<PlayerModel> playerModelNamed(std::string_view name) {
    for (const PlayerModel& model : kModels)
        if (model.name == name) return model;
    return std::nullopt;
}

const PlayerModel& defaultPlayerModel() { return kModels[1]; }

std::vector<std::string> playerModelNames() {
    std::vector<std::string> names;
    for (const PlayerModel& model : kModels) names.push_back(model.name);
    return names;
}
