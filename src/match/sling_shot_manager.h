#pragma once
#include "match/sling_shot_band.h"
#include "platform/core/world_instance.h"

// The near band, pulled by the human player's pucks; its shape is tagged "shot".
class SlingShotManager : public SlingShotBand {
public:
    static constexpr gs::WorldInstance<SlingShotManager> instance{};
    void awake() override { instance.set(*this); }
};
