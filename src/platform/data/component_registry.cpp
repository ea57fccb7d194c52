/*
 * Keeps the table of component types that registerComponent fills, and answers lookups by name and
 * by C++ type. byName owns the entries and byType points into them, which holds because map nodes
 * do not move when others are added.
 */
#include "platform/data/component_registry.h"

#include <map>
#include <unordered_map>

namespace gs {

namespace {
struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};
Registry& registry() {
    // Built on first use, because GS_COMPONENT registers from static initialisers in many source
    // files, whose order is not fixed.
    static Registry r;
    return r;
}
}  // namespace

void registerComponentType(ComponentType type) {
    Registry& r = registry();
    // When the name is already taken, the first entry stays and the new one is dropped.
    auto [it, added] = r.byName.emplace(type.name, std::move(type));
    r.byType[it->second.type] = &it->second;
}

const ComponentType* findComponentType(std::string_view name) {
    auto it = registry().byName.find(name);
    return it == registry().byName.end() ? nullptr : &it->second;
}

const ComponentType* componentTypeOf(const Behaviour& component) {
    // typeid gives the object's actual class, so a class derived from a registered one is not
    // found unless it is registered itself.
    auto it = registry().byType.find(typeid(component));
    return it == registry().byType.end() ? nullptr : it->second;
}

std::string componentTypeName(const Behaviour& component) {
    const ComponentType* type = componentTypeOf(component);
    return type ? type->name : typeid(component).name();
}

std::vector<const ComponentType*> allComponentTypes() {
    std::vector<const ComponentType*> all;
    for (auto& [name, type] : registry().byName) all.push_back(&type);
    return all;
}

bool invokeOperation(Behaviour& component, std::string_view operation, const Json& argument) {
    const ComponentType* type = componentTypeOf(component);
    // False means either an unregistered component or no operation whose name and parameters fit
    // the argument.
    return type && type->invoke(component, operation, argument);
}

Behaviour* findComponentByTypeName(GameObject& target, const std::string& typeName) {
    for (const auto& c : target.components()) {
        // Components already destroyed but still listed must not be found.
        if (c->destroyed()) continue;
        if (const ComponentType* type = componentTypeOf(*c); type && type->name == typeName) return c.get();
    }
    return nullptr;
}

}  // namespace gs
