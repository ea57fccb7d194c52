/*
 * Looks the bands up through their instance references on each call, so nothing is cached and
 * either may come back null.
 */
#include "controls/two_sided_bands.h"

#include "match/sling_shot_enemy.h"
#include "match/sling_shot_manager.h"

SlingShotBand* TwoSidedBands::nearBand() { return need_(SlingShotManager::instance, "SlingShotManager.instance"); }

SlingShotBand* TwoSidedBands::farBand() { return need_(SlingShotEnemy::instance, "SlingShotEnemy.instance"); }

// A puck lying across both halves frees both bands.
void TwoSidedBands::letGo(bool inNear, bool inFar) {
    if (SlingShotBand* band = inNear ? nearBand() : nullptr) band->ObjectHolder = band->innitialObjectHolder;
    if (SlingShotBand* band = inFar ? farBand() : nullptr) band->ObjectHolder = band->innitialObjectHolder;
}
