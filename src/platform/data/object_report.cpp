/*
 * Turns live objects into ordered JSON entries. A depth-first walk from the world's roots writes
 * an object before its children into one flat list, so nesting shows only in the paths and the
 * order. An entry joins the object's own state with the dumped fields of its components.
 */
#include "platform/data/object_report.h"

#include "platform/core/world.h"
#include "platform/data/component_table.h"

namespace gs {

OrderedJson inspectObject(const GameObject& object, const ObjectReportExtra& extra) {
    OrderedJson out;
    out["path"] = object.path();
    out["active"] = object.activeSelf();
    out["activeInHierarchy"] = object.activeInHierarchy();
    out["tag"] = object.tag();
    DumpContext ctx;
    out["position"] = Codec<glm::vec3>::dump(object.transform().position(), ctx);
    OrderedJson components = OrderedJson::object();
    for (const auto& c : object.components()) {
        const ComponentType* type = componentTypeOf(*c);
        // Without a table entry there is neither a name nor a list of fields to write.
        if (!type || c->destroyed()) continue;
        OrderedJson fields = type->dump(*c, ctx);
        fields["enabled"] = c->enabled();
        components[type->name] = std::move(fields);
    }
    out["components"] = std::move(components);
    // Runs last, so the callback sees the finished entry and may add to it or replace keys.
    if (extra) extra(object, out);
    return out;
}

namespace {
void collect(const GameObject& object, OrderedJson& list, const ObjectReportExtra& extra) {
    // A destroyed object takes its whole subtree out of the list.
    if (object.destroyed()) return;
    list.push_back(inspectObject(object, extra));
    for (const GameObject* child : object.children()) collect(*child, list, extra);
}
}  // namespace

std::string inspectText(const OrderedJson& document) { return document.dump(2, ' ', false, OrderedJson::error_handler_t::replace); }

OrderedJson inspectObjects(const World& world, const ObjectReportExtra& extra) {
    OrderedJson list = OrderedJson::array();
    for (const GameObject* root : world.roots()) collect(*root, list, extra);
    return list;
}

}  // namespace gs
