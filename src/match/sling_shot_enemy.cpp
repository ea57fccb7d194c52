/*
 * Registers SlingShotEnemy as a component; its behaviour is inherited from SlingShotBand.
 */
#include "match/sling_shot_enemy.h"

#include "platform/data/component_table.h"

GS_COMPONENT(SlingShotEnemy);
