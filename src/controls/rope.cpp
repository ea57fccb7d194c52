/*
 * Registers Rope as a component, which keeps its settings in its header.
 */
#include "controls/rope.h"

#include "platform/data/component_table.h"

GS_COMPONENT(Rope);
