/*
 * Builds game objects from JSON nodes by recursion: an object is created, given its properties, id
 * and components, and then its children are built the same way. A node that places a template is
 * first merged with the template's root and then takes the same path with an id scope of its own.
 * The methods share ctx_, which holds the current place in the data, the errors so far and the
 * references put off. Errors are collected and building goes on, so one load can report several.
 * resolveReferences has to run after the last build, while the builder is alive.
 */
#include "platform/data/scene_builder.h"

#include <algorithm>
#include <set>

#include "platform/core/component_registry.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/json_text.h"
#include "platform/data/template.h"
#include "platform/data/template_overrides.h"

namespace gs {

namespace {
// Counts the object itself and its ancestors: null gives 0 and a root gives 1, so something built
// without a parent starts at level 1.
size_t levelOf(const GameObject* object) {
    size_t level = 0;
    for (; object; object = object->parent()) ++level;
    return level;
}

// A property that the builder learns to read must be added here too, or buildAt reports it as
// unknown.
const std::set<std::string> kObjectKeys = {"id", "name", "tag", "layer", "active", "position", "rotation",
                                           "scale", "components", "children", "template", "overrides"};
}  // namespace

SceneBuilder::SceneBuilder(World& world, Assets& assets) : world_(world) { ctx_.assetsFolder = &assets; }

GameObject* IdScope::lookup(const std::string& id) const {
    // The innermost scope wins, so an id inside a template hides the same id of the scene around
    // it. There is no way inward: the scene cannot name ids declared inside a template it places.
    for (const IdScope* s = this; s; s = s->outer)
        if (auto it = s->ids.find(id); it != s->ids.end()) return it->second;
    return nullptr;
}

IdScope& SceneBuilder::newScope(IdScope* outer) {
    // Scopes are allocated one by one so that their addresses stay valid while the vector grows;
    // `outer` and the deferred references point to them until resolveReferences is done.
    scopes_.push_back(std::make_unique<IdScope>());
    scopes_.back()->outer = outer;
    return *scopes_.back();
}

GameObject* SceneBuilder::build(const Json& node, GameObject* parent, IdScope& scope, const std::string& file) {
    return buildAt(node, parent, levelOf(parent) + 1, scope, file);
}

GameObject* SceneBuilder::buildTemplateRoot(const Json& root, GameObject* parent, IdScope& scope, const std::string& path) {
    // The file is on the chain while its tree is built, so an object in it that places the same
    // path is found as a cycle.
    templateChain_.push_back(path);
    GameObject* object = build(root, parent, scope, path);
    templateChain_.pop_back();
    return object;
}

bool SceneBuilder::mayBuild(GameObject* parent, size_t level, const std::string& file) {
    if (level > kMostObjectLevels) {
        ctx_.report(DataError(file, ctx_.objectPath, "children",
                              "objects nest deeper than " + std::to_string(kMostObjectLevels) + " levels"));
        return false;
    }
    // The error is written once, by object 20001; later objects are refused silently, so a huge
    // scene does not flood the error list. An object refused for its depth returns above and is
    // not counted.
    if (++built_ == kMostObjectsPerLoad + 1)
        ctx_.report(DataError(file, ctx_.objectPath, "", "more than " + std::to_string(kMostObjectsPerLoad) + " objects in one load"));
    return built_ <= kMostObjectsPerLoad;
}

GameObject* SceneBuilder::buildAt(const Json& node, GameObject* parent, size_t level, IdScope& scope, const std::string& file) {
    const std::string parentPath = parent ? parent->path() : "";
    // The context is set anew for each node, because building the previous sibling may have left
    // it at a deeper object, another file or a template's scope.
    ctx_.file = file;
    ctx_.field.clear();
    ctx_.scope = &scope;
    ctx_.objectPath = parentPath;
    if (!node.is_object()) {
        ctx_.report(DataError(file, parentPath, "", "expected an object description"));
        return nullptr;
    }
    // This comes before mayBuild so that a placed template is counted once, when its merged root
    // returns to buildAt at the same level.
    if (node.contains("template")) return buildTemplateInstance(node, parent, level, scope, file);
    if (!mayBuild(parent, level, file)) return nullptr;

    const std::string name = textOf(node, "name");
    GameObject* object = world_.createObject(name.empty() ? "Object" : name, parent);
    ctx_.objectPath = object->path();
    if (node.contains("name") && !node["name"].is_string()) ctx_.report(DataError(file, ctx_.objectPath, "name", "expected a text"));
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!kObjectKeys.count(it.key())) ctx_.report(DataError(file, ctx_.objectPath, it.key(), "unknown object property"));
    applyObjectProperties(node, *object);
    registerId(node, *object, scope);
    if (node.contains("components")) addComponents(node["components"], *object);
    buildChildren(node, *object, level, scope, file);
    return object;
}

void SceneBuilder::buildChildren(const Json& node, GameObject& object, size_t level, IdScope& scope, const std::string& file) {
    if (!node.contains("children")) return;
    if (!node["children"].is_array()) {
        ctx_.report(DataError(file, object.path(), "children", "expected a list"));
        return;
    }
    // `level` is the level of `object`, so its children are one deeper. A child that could not be
    // built has reported its error, and its siblings are still built.
    for (const Json& child : node["children"]) buildAt(child, &object, level + 1, scope, file);
}

void SceneBuilder::registerId(const Json& node, GameObject& object, IdScope& scope) {
    if (!node.contains("id")) return;
    const Json& id = node["id"];
    // emplace keeps the first object under an id, so a second use is reported and does not
    // redirect references. The same id in two different scopes is no conflict.
    if (!id.is_string())
        ctx_.report(DataError(ctx_.file, object.path(), "id", "expected a text"));
    else if (!scope.ids.emplace(id.get<std::string>(), &object).second)
        ctx_.report(DataError(ctx_.file, object.path(), "id", "id '" + id.get<std::string>() + "' is used twice"));
}

GameObject* SceneBuilder::buildTemplateInstance(const Json& node, GameObject* parent, size_t level, IdScope& scope,
                                                 const std::string& file) {
    const std::string parentPath = parent ? parent->path() : "";
    Template source;
    try {
        const std::string name = textOf(node, "name");
        // No object exists yet, so errors get the path it would have: under "Room", a node named
        // "Lamp" reports as "Room/Lamp", an unnamed one as "Room/?".
        ctx_.objectPath = (parentPath.empty() ? "" : parentPath + "/") + (name.empty() ? "?" : name);
        ctx_.field = "template";
        Codec<Template>::load(node["template"], source, ctx_);
        if (!source) ctx_.fail("expected the path of a template file");
        const std::string label = source.label();
        // Only templates still being placed are on the chain, so placing one twice side by side is
        // fine. With a and b on the chain, placing a again gives "a -> b -> a".
        if (auto again = std::find(templateChain_.begin(), templateChain_.end(), label); again != templateChain_.end()) {
            std::string chain;
            for (; again != templateChain_.end(); ++again) chain += *again + " -> ";
            ctx_.fail("templates place each other in a cycle: " + chain + label);
        }
    } catch (const DataError& e) {
        ctx_.report(e);
        return nullptr;
    }
    const PlacedTemplate placed(source.asset()->root, source.label(), node, parentPath, file, ctx_.errors);
    // These marks are taken after `placed` is made, so the loops below look only at errors and
    // references that come from building the copy.
    const size_t firstError = ctx_.errors.size();
    const size_t firstReference = ctx_.deferred.size();
    templateChain_.push_back(source.label());
    // The copy's ids go into a new scope inside the scene's, so two copies of one template do not
    // clash, while lookups can still reach the scene's ids.
    GameObject* object = buildAt(placed.root(), parent, level, newScope(&scope), source.label());
    templateChain_.pop_back();
    // A wrong value the scene wrote into the copy is the scene's fault, not the template's.
    for (size_t i = firstError; i < ctx_.errors.size(); ++i) {
        const DataError& e = ctx_.errors[i];
        if (placed.fromScene(e.objectPath, e.field)) ctx_.errors[i] = DataError(file, e.objectPath, e.field, e.message);
    }
    // References are resolved much later, when `placed` is gone, so the file to blame for them has
    // to be settled now.
    for (size_t i = firstReference; i < ctx_.deferred.size(); ++i)
        if (placed.fromScene(ctx_.deferred[i].objectPath, ctx_.deferred[i].field)) ctx_.deferred[i].file = file;
    if (object) {
        // Building the copy left the template's file in the context, and registerId takes the file
        // of its errors from there. The id on the placing node belongs to the scene's scope, where
        // the scene can refer to the copy by it.
        ctx_.file = file;
        registerId(node, *object, scope);
        // Children written on the placing node join the copy; they are the scene's.
        buildChildren(node, *object, level, scope, file);
    }
    return object;
}

void SceneBuilder::applyObjectProperties(const Json& node, GameObject& object) {
    // Returns true only if the key is present and loads. On a missing or wrong value the setter is
    // not called, the object keeps what it has, and the next property is still read.
    auto read = [&](const char* key, auto& value) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        ctx_.field = key;
        try {
            Codec<std::decay_t<decltype(value)>>::load(*it, value, ctx_);
            return true;
        } catch (const DataError& e) {
            ctx_.report(e);
            return false;
        }
    };
    std::string tag;
    if (read("tag", tag)) object.setTag(tag);
    int layer = 0;
    if (read("layer", layer)) object.setLayer(layer);
    glm::vec3 v{0.0f};
    if (read("position", v)) object.transform().setLocalPosition(v);
    glm::quat q{1, 0, 0, 0};
    if (read("rotation", q)) object.transform().setLocalRotation(q);
    // A single number scales all three axes alike: 2 becomes (2, 2, 2). Anything else is read as a
    // vector, and a missing scale changes nothing.
    if (node.contains("scale") && node["scale"].is_number()) {
        float uniform = 1.0f;
        if (read("scale", uniform)) object.transform().setLocalScale(glm::vec3(uniform));
    } else {
        glm::vec3 s{1.0f};
        if (read("scale", s)) object.transform().setLocalScale(s);
    }
    bool active = true;
    if (read("active", active)) object.setActive(active);
    ctx_.field.clear();
}

void SceneBuilder::addComponents(const Json& list, GameObject& object) {
    if (!list.is_array()) {
        ctx_.report(DataError(ctx_.file, object.path(), "components", "expected a list"));
        return;
    }
    for (const Json& data : list) {
        const std::string typeName = textOf(data, "type");
        const ComponentType* type = findComponentType(typeName);
        if (!type) {
            ctx_.report(DataError(ctx_.file, object.path(), "components",
                                  typeName.empty() ? "a component without \"type\"" : "unknown component '" + typeName + "'"));
            // An unknown component is skipped, so the rest of the list is still checked in the
            // same load.
            continue;
        }
        Behaviour* component = object.addComponent(type->create());
        ctx_.objectPath = object.path();
        if (auto enabled = data.find("enabled"); enabled != data.end()) {
            if (enabled->is_boolean())
                component->setEnabled(enabled->get<bool>());
            else
                ctx_.report(DataError(ctx_.file, ctx_.objectPath, typeName + ".enabled", "expected true or false"));
        }
        // The prefix makes errors name the component as well as its field, in the same form as
        // "enabled" above.
        ctx_.field = typeName + ".";
        type->load(*component, data, ctx_);
        ctx_.field.clear();
    }
}

// Runs once all objects exist, so a reference may point to an object written later in the file.
// Each one is tried on its own, and a failure does not stop the others.
void SceneBuilder::resolveReferences() {
    for (auto& d : ctx_.deferred) {
        LoadContext place;
        place.file = d.file;
        place.objectPath = d.objectPath;
        place.field = d.field;
        try {
            // "#id/Child/Grandchild/ComponentType": the id, then child names; what is left names a component.
            const std::string& ref = d.reference;
            size_t slash = ref.find('/');
            // Position 0 is skipped as the "#". In "#door/Hinge/Light" the first slash is at 5, so
            // the id is the 4 characters "door".
            const std::string id = ref.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
            GameObject* target = d.scope ? d.scope->lookup(id) : nullptr;
            if (!target) place.fail("reference '" + ref + "' does not resolve: no object with id '" + id + "'");
            std::string rest = slash == std::string::npos ? "" : ref.substr(slash + 1);
            // For "Hinge/Light" the child Hinge is found and "Light" remains. If Hinge has no
            // child Light, the loop ends with "Light" in `rest` as the component's name; a child
            // of that name would be taken first. Only the last part may fail to be a child, and an
            // empty `rest` means the object itself.
            while (!rest.empty()) {
                slash = rest.find('/');
                const std::string name = rest.substr(0, slash);
                GameObject* next = target->find(name);
                if (!next) {
                    if (slash != std::string::npos) place.fail("reference '" + ref + "' does not resolve: no child '" + name + "'");
                    break;
                }
                target = next;
                rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
            }
            d.resolve(target, rest, place);
        } catch (const DataError& e) {
            ctx_.errors.push_back(e);
        }
    }
    ctx_.deferred.clear();
}

}  // namespace gs
