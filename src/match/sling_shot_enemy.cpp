#include "match/sling_shot_enemy.h"

#include "platform/data/component_registry.h"

GS_COMPONENT(SlingShotEnemy);
