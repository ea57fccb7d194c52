/*
 * Keeps component types in one map that owns them, with two hashed indexes pointing into it for
 * lookup by name and by C++ type. The free functions work on a single program-wide registry. A
 * lookup that finds nothing gives null, which the helpers turn into a fallback name, false or no
 * match.
 */
#include "platform/core/component_registry.h"

#include "platform/core/game_object.h"

namespace gs {

bool ComponentRegistry::add(ComponentType type) {
    // Copied first because type is moved from below and the problem message still needs the name.
    const std::string name = type.name;
    auto [it, added] = byName_.emplace(name, std::move(type));
    if (!added) {
        problems_.push_back("the component type '" + name + "' is registered twice");
        return false;
    }
    // The indexes can hold pointers and string views because a std::map does not relocate its
    // elements on insertion.
    byType_.emplace(it->second.type, &it->second);
    byHashedName_.emplace(it->first, &it->second);
    return true;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = byHashedName_.find(name);
    return it == byHashedName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::typeOf(const Behaviour& component) const {
    // typeid gives the object's actual class, so an unregistered class does not match its
    // registered base.
    auto it = byType_.find(typeid(component));
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::all() const {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : byName_) all.push_back(&type);
    return all;
}

ComponentRegistry& componentTypes() {
    // Created on the first call, so static initialisers in other source files can register in
    // whatever order they run.
    static ComponentRegistry registry;
    return registry;
}

void registerComponentType(ComponentType type) { componentTypes().add(std::move(type)); }

const ComponentType* findComponentType(std::string_view name) { return componentTypes().find(name); }

const ComponentType* componentTypeOf(const Behaviour& component) { return componentTypes().typeOf(component); }

std::string componentTypeName(const Behaviour& component) {
    const ComponentType* type = componentTypeOf(component);
    return type ? type->name : typeid(component).name();
}

std::vector<const ComponentType*> allComponentTypes() { return componentTypes().all(); }

bool invokeOperation(Behaviour& component, std::string_view operation, const Json& argument) {
    const ComponentType* type = componentTypeOf(component);
    return type && type->invoke(component, operation, argument);
}

Behaviour* findComponentByTypeName(GameObject& target, const std::string& typeName) {
    for (const auto& c : target.components()) {
        if (c->destroyed()) continue;
        if (const ComponentType* type = componentTypeOf(*c); type && type->name == typeName) return c.get();
    }
    return nullptr;
}

}  // namespace gs
