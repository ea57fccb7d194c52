#include "platform/app/standard_systems.h"

#include "platform/app/engine.h"
#include "platform/app/screen.h"

namespace gs {

Screen& screen() {
    static Screen s;
    return s;
}

void installStandardSystems(Engine& engine) {
    screen().width = engine.options().width;
    screen().height = engine.options().height;
    // Each service adds its system here, in frame order.
}

}  // namespace gs
