#pragma once
#include "match/sling_shot_band.h"

// The near band, pulled by the human player's pucks; its shape is tagged "shot".
class SlingShotManager : public SlingShotBand {
public:
    static inline gs::Ref<SlingShotManager> instance;
    void awake() override { instance = this; }
};
