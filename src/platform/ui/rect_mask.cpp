/*
 * Enters RectMask2D, which describes no fields, in the component table.
 */
#include "platform/ui/rect_mask.h"

#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(RectMask2D);

}  // namespace gs
