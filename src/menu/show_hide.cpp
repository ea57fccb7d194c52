/*
 * Only hands ShowHide to GS_COMPONENT; the class defines both operations inline.
 */
#include "menu/show_hide.h"

#include "platform/data/component_table.h"

GS_COMPONENT(ShowHide);
