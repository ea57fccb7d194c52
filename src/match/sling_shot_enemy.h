#pragma once
#include "match/sling_shot_band.h"
#include "platform/core/world_instance.h"

// The far band, used by the opponent's shots; its shape is tagged "enemyShot".
class SlingShotEnemy : public SlingShotBand {
public:
    static constexpr gs::WorldInstance<SlingShotEnemy> instance{};
    void awake() override { instance.set(*this); }
};
