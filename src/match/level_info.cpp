#include "match/level_info.h"

#include "platform/data/component_registry.h"

GS_COMPONENT(LevelInfo);
