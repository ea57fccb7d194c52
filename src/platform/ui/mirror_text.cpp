/*
 * Copies the source label's text to this object's label in lateUpdate, when the two differ.
 */
#include "platform/ui/mirror_text.h"

#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(MirrorText);

void MirrorText::lateUpdate() {
    const Text* from = source.get();
    Text* to = getComponent<Text>();
    if (from && to && to->text != from->text) to->text = from->text;
}

}  // namespace gs
