#pragma once
#include "platform/data/contexts.h"

namespace gs {

class World;
class GameObject;

// Every object of the world in hierarchy order, with the fields of each
// component's table (run-time state included), as --inspect shows them.
OrderedJson inspectObjects(const World& world);
OrderedJson inspectObject(const GameObject& object);

}  // namespace gs
