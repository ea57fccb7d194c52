#pragma once
#include <string>

#include "platform/data/contexts.h"

namespace gs {

class World;
class GameObject;

// Every object of the world in hierarchy order, with the fields of each
// component's table (run-time state included), as --inspect shows them.
OrderedJson inspectObjects(const World& world);
OrderedJson inspectObject(const GameObject& object);
// The text of an --inspect document, indented. Bytes that are not UTF-8 (a
// name or a log line quoting bad input) are written as U+FFFD instead of
// failing the whole document.
std::string inspectText(const OrderedJson& document);

}  // namespace gs
