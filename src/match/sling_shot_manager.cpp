#include "match/sling_shot_manager.h"

#include "platform/data/component_registry.h"

GS_COMPONENT(SlingShotManager);
