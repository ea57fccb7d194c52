/*
 * Enters LevelInfo into the platform's component table through its macro.
 */
#include "match/level_info.h"

#include "platform/data/component_table.h"

GS_COMPONENT(LevelInfo);
