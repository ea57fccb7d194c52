/*
 * Lets data name a call that is looked up and made at run time. Loading checks the names against
 * the component types, run() finds the component on the target and invokes the operation, and a
 * control's runActions() goes through its list in order. Failures at run time become a single
 * warning, so a broken action on a busy control does not flood the log.
 */
#include "platform/ui/action.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/data/component_table.h"

namespace gs {

namespace {
bool hasOperation(const ComponentType& type, const std::string& operation) {
    const std::vector<std::string> names = type.operations();
    return std::find(names.begin(), names.end(), operation) != names.end();
}
}  // namespace

// Stores the object and the type name, not the component itself, so run() looks the component up
// again by name.
Action Action::to(Behaviour& component, std::string operation, Json argument) {
    Action a;
    a.target = Ref<GameObject>(&component.gameObject());
    a.component = componentTypeName(component);
    a.operation = std::move(operation);
    a.argument = std::move(argument);
    return a;
}

void Action::run(Log& log, const Json& value) {
    // One flag covers every cause: after the first warning, a different failure of the same action
    // is silent too.
    auto failOnce = [this, &log](const std::string& why) {
        if (!reported) log.warning("UI: action {}.{} not run: {}", component, operation, why);
        reported = true;
    };
    GameObject* object = target.get();
    if (!object) return failOnce("its target is gone");
    Behaviour* c = findComponentByTypeName(*object, component);
    if (!c) return failOnce("'" + object->path() + "' has no " + component);
    try {
        // The control's value goes to operations that take one; the others are called without it.
        bool ran = invokeOperation(*c, operation, argument.is_null() ? value : argument);
        // Only the control's value may be dropped. A toggle passing true is tried with true, then
        // with no argument; an argument given in the data is never dropped, so a mismatch is
        // reported.
        if (!ran && argument.is_null() && !value.is_null()) ran = invokeOperation(*c, operation, Json());
        if (!ran) failOnce("no operation that takes this argument");
    } catch (const Json::exception& e) {
        failOnce(std::string("its argument does not fit: ") + e.what());
    }
}

void runActions(Log& log, std::vector<Action>& actions, const Json& value) {
    // Indexing stays safe when an action changes the list (a panel rewiring its button).
    for (size_t i = 0; i < actions.size(); ++i) actions[i].run(log, value);
}

void Codec<Action>::load(const Json& j, Action& value, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an action {\"target\",\"component\",\"operation\"}");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "operation" && it.key() != "argument")
            ctx.fail("unknown action field '" + it.key() + "'");
    if (!j.contains("target") || !j.contains("component") || !j.contains("operation"))
        ctx.fail("an action needs \"target\", \"component\" and \"operation\"");
    Codec<std::string>::load(j["component"], value.component, ctx);
    Codec<std::string>::load(j["operation"], value.operation, ctx);
    // A missing argument and a written null both load as null, which run() takes as none and
    // dump() leaves out.
    value.argument = j.value("argument", Json());
    const ComponentType* type = findComponentType(value.component);
    if (!type) ctx.fail("no component type '" + value.component + "'");
    if (!hasOperation(*type, value.operation)) ctx.fail(value.component + " has no operation '" + value.operation + "'");
    // The checks above concern the component type alone; whether the target really has such a
    // component shows only in run().
    Codec<Ref<GameObject>>::load(j["target"], value.target, ctx);
}

OrderedJson Codec<Action>::dump(const Action& value, DumpContext& ctx) {
    OrderedJson out;
    out["target"] = Codec<Ref<GameObject>>::dump(value.target, ctx);
    out["component"] = value.component;
    out["operation"] = value.operation;
    if (!value.argument.is_null()) out["argument"] = value.argument;
    return out;
}

void Codec<Action>::copy(Action& dst, const Action& src, CopyContext& ctx) {
    Codec<Ref<GameObject>>::copy(dst.target, src.target, ctx);
    dst.component = src.component;
    dst.operation = src.operation;
    dst.argument = src.argument;
    // The copy has its own target, so its first failure deserves its own warning.
    dst.reported = false;
}

}  // namespace gs
