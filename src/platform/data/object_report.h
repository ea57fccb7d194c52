#pragma once
#include <functional>
#include <string>

#include "platform/data/contexts.h"

namespace gs {

class World;
class GameObject;

// What a layer above the data adds to an object's entry (its screen rectangle).
using ObjectReportExtra = std::function<void(const GameObject&, OrderedJson&)>;

// Every object of the world in hierarchy order, with the fields of each
// component's table (run-time state included), as --inspect shows them.
OrderedJson inspectObjects(const World& world, const ObjectReportExtra& extra = {});
OrderedJson inspectObject(const GameObject& object, const ObjectReportExtra& extra = {});
// The text of an --inspect document, indented. Bytes that are not UTF-8 (a
// name or a log line quoting bad input) are written as U+FFFD instead of
// failing the whole document.
std::string inspectText(const OrderedJson& document);

}  // namespace gs
