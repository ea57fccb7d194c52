#pragma once
#include "match/sling_shot_band.h"

// The far band, used by the opponent's shots; its shape is tagged "enemyShot".
class SlingShotEnemy : public SlingShotBand {
public:
    static inline gs::Ref<SlingShotEnemy> instance;
    void awake() override { instance = this; }
};
