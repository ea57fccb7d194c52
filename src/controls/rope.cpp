#include "controls/rope.h"

#include "platform/data/component_registry.h"

GS_COMPONENT(Rope);
