#pragma once
#include "match/required_refs.h"

class SlingShotBand;

// The two bands a two-sided puck works with, through their instance
// references: the near band (SlingShotManager) and the far one
// (SlingShotEnemy). A missing one is logged once by the owner's RequiredRefs.
class TwoSidedBands {
public:
    explicit TwoSidedBands(RequiredRefs& need) : need_(need) {}

    SlingShotBand* nearBand();
    SlingShotBand* farBand();
    // The band of each half the puck lies in lets go of it: its middle goes
    // back to rest, its aimer stays as it is.
    void letGo(bool inNear, bool inFar);

private:
    RequiredRefs& need_;
};
