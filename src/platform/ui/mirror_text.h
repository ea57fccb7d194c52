#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace gs {

// Shows on the label of its own object what `source` shows, every frame: a
// second view of one value, such as the clock turned to the far player.
class MirrorText : public Behaviour {
public:
    Ref<Text> source;

    void lateUpdate() override;

    template <class T> static void describe(T& t) { t.field("source", &MirrorText::source); }
};

}  // namespace gs
