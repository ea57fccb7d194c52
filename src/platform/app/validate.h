#pragma once
#include <ostream>

namespace gs {

class World;

// Loads every scene and template under the assets folder without waking any
// component, prints each data error (file, object, field) and returns how many there were.
int validateAssets(World& world, std::ostream& out);

}  // namespace gs
