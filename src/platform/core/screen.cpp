/*
 * Finds the Screen service of a world, with one shared constant default as fallback.
 */
#include "platform/core/screen.h"

#include "platform/core/world.h"

namespace gs {

const Screen& screenOf(const World& world) {
    static const Screen kDefault;
    const Screen* screen = world.service<Screen>();
    return screen ? *screen : kDefault;
}

}  // namespace gs
