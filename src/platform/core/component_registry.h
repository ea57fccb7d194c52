#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/json.h"

namespace gs {

class Behaviour;
class GameObject;
class LoadContext;
struct CopyContext;
struct DumpContext;

// Everything the engine knows about one component type. The functions come
// from the type's single `describe` table (platform/data/component_table.h);
// loading, dumping and copying are the data layer's, the scheduler and the
// UI use the operations.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<Behaviour> (*create)() = nullptr;
    void (*load)(Behaviour&, const Json&, LoadContext&) = nullptr;
    OrderedJson (*dump)(const Behaviour&, DumpContext&) = nullptr;
    void (*copy)(Behaviour&, const Behaviour&, CopyContext&) = nullptr;
    bool (*invoke)(Behaviour&, std::string_view operation, const Json& argument) = nullptr;
    std::vector<std::string> (*operations)() = nullptr;
};

// Component types by name and by C++ type. A name registered twice is a
// fault of the program: the first registration stays and the second is kept
// as a problem, which the engine reports as an error when it starts.
class ComponentRegistry {
public:
    // False (and a problem noted) when the name is taken.
    bool add(ComponentType type);
    const ComponentType* find(std::string_view name) const;
    const ComponentType* typeOf(const Behaviour& component) const;
    std::vector<const ComponentType*> all() const;  // by name
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::map<std::string, ComponentType, std::less<>> byName_;  // in name order, for all()
    // The same by a hash of the name, as a load asks for one name per component.
    std::unordered_map<std::string_view, const ComponentType*> byHashedName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
    std::vector<std::string> problems_;
};

// The program's component types, registered from static initialisers
// (GS_COMPONENT): type information, the same for every engine.
ComponentRegistry& componentTypes();

void registerComponentType(ComponentType type);
const ComponentType* findComponentType(std::string_view name);
const ComponentType* componentTypeOf(const Behaviour& component);
std::string componentTypeName(const Behaviour& component);
std::vector<const ComponentType*> allComponentTypes();
// Runs a named operation (with an optional argument from data); false when there is none.
bool invokeOperation(Behaviour& component, std::string_view operation, const Json& argument = {});
// The live component of `target` whose registered type has that name.
Behaviour* findComponentByTypeName(GameObject& target, const std::string& typeName);

}  // namespace gs
