#include "menu/show_hide.h"

#include "platform/data/component_registry.h"

GS_COMPONENT(ShowHide);
