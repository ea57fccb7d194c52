/*
 * Turns JSON object descriptions into live game objects in two passes. The first walks down the
 * tree through buildAt(), which creates an object, sets its properties, then adds components and
 * children; a node that places a template takes a detour through buildTemplateInstance(), which
 * comes back to buildAt() with the template's root. The steps share one LoadContext, which tells
 * where in the data the builder is and gathers errors and unresolved references. The second pass,
 * resolveReferences(), belongs after the last build, as a reference may name an object built
 * later.
 */
#include "platform/data/scene_builder.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/core/component_registry.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/field_index.h"
#include "platform/data/json_text.h"
#include "platform/data/template.h"
#include "platform/data/template_overrides.h"

namespace gs {

namespace {
// Counts the object and its ancestors: null gives 0 and a root 1, so a root's child is built at
// level 2.
size_t levelOf(const GameObject* object) {
    size_t level = 0;
    for (; object; object = object->parent()) ++level;
    return level;
}

}  // namespace

// The entries of an object description the builder reads, found in one pass
// over its keys; the keys it does not know, in order. A placement (a template
// placing's node) goes over the description's own name, position and so on.
struct SceneBuilder::Entries {
    // These point into the node or the placement, which must outlive the entries. Null means the
    // key is absent.
    const Json *active = nullptr, *children = nullptr, *components = nullptr, *id = nullptr, *layer = nullptr, *name = nullptr,
               *overrides = nullptr, *position = nullptr, *rotation = nullptr, *scale = nullptr, *tag = nullptr,
               *templatePath = nullptr;
    std::vector<const std::string*> unknown;

    // The placement is read second, so its keys replace the slots the node has filled.
    Entries(const Json& node, const Json* placement) {
        read(node, false);
        if (placement) read(*placement, true);
    }

private:
    // Walks the table and the object's keys side by side, both sorted, so `key` only moves
    // forward. With the keys "foo" and "id" it stops at "id" for "foo", which is unknown, and is
    // still there to match "id". A table entry out of order would make a valid key count as
    // unknown.
    void read(const Json& node, bool placementOnly) {
        using Slot = const Json* Entries::*;
        // In the order of the data object's keys.
        static constexpr std::pair<std::string_view, Slot> kKeys[] = {
            {"active", &Entries::active},       {"children", &Entries::children}, {"components", &Entries::components},
            {"id", &Entries::id},               {"layer", &Entries::layer},       {"name", &Entries::name},
            {"overrides", &Entries::overrides}, {"position", &Entries::position}, {"rotation", &Entries::rotation},
            {"scale", &Entries::scale},         {"tag", &Entries::tag},           {"template", &Entries::templatePath}};
        const auto* key = std::begin(kKeys);
        for (const auto& [name, value] : node.get_ref<const Json::object_t&>()) {
            // Other keys of a placement are neither used nor reported as unknown here.
            if (placementOnly && !isPlacementKey(name)) continue;
            while (key != std::end(kKeys) && keyLess(key->first, name)) ++key;
            if (key != std::end(kKeys) && key->first == name)
                this->*(key->second) = &value;
            else
                unknown.push_back(&name);
        }
    }
};

// Only the address is kept, so the assets must outlive the builder's work.
SceneBuilder::SceneBuilder(World& world, Assets& assets) : world_(world) { ctx_.assetsFolder = &assets; }

// Searches from the inside out, so an id declared in a template hides the same id in the scene
// around it. Null if no scope has it.
GameObject* IdScope::lookup(std::string_view id) const {
    for (const IdScope* s = this; s; s = s->outer)
        if (auto it = s->ids.find(id); it != s->ids.end()) return it->second;
    return nullptr;
}

// Each scope is allocated on its own, so its address holds while the list grows; inner scopes and
// deferred references point to it until the references are resolved.
IdScope& SceneBuilder::newScope(IdScope* outer) {
    scopes_.push_back(std::make_unique<IdScope>());
    scopes_.back()->outer = outer;
    return *scopes_.back();
}

// Works out the parent's path and level once; the recursion below hands them down.
GameObject* SceneBuilder::build(const Json& node, GameObject* parent, IdScope& scope, const std::string& file) {
    return buildAt(node, nullptr, parent, parent ? parent->path() : std::string(), levelOf(parent) + 1, scope, file);
}

// The path stays on the chain during the build, so a node inside that places the same file meets
// the cycle check in buildTemplateInstance().
GameObject* SceneBuilder::buildTemplateRoot(const Json& root, GameObject* parent, IdScope& scope, const std::string& path) {
    templateChain_.push_back(path);
    GameObject* object = build(root, parent, scope, path);
    templateChain_.pop_back();
    return object;
}

// Called once per object before it is created. False means the object, and with it its subtree, is
// not built.
bool SceneBuilder::mayBuild(size_t level, const std::string& file) {
    if (level > kMostObjectLevels) {
        ctx_.report(DataError(file, ctx_.objectPath, "children",
                              "objects nest deeper than " + std::to_string(kMostObjectLevels) + " levels"));
        return false;
    }
    // Equality makes this a single report: object 20001 is reported, and later ones are refused
    // silently, as the count keeps rising.
    if (++built_ == kMostObjectsPerLoad + 1)
        ctx_.report(DataError(file, ctx_.objectPath, "", "more than " + std::to_string(kMostObjectsPerLoad) + " objects in one load"));
    return built_ <= kMostObjectsPerLoad;
}

// Builds one node and its subtree. Returns null if the node is no object description, a limit is
// reached or its template can't be placed; wrong values inside it are only reported, and the
// object is still returned.
GameObject* SceneBuilder::buildAt(const Json& node, const Json* placement, GameObject* parent, const std::string& parentPath,
                                  size_t level, IdScope& scope, const std::string& file) {
    // The context is shared by the whole recursion and still holds the values of the object built
    // before, so each node sets its own place first.
    ctx_.file = file;
    ctx_.field.clear();
    ctx_.scope = &scope;
    ctx_.objectPath = parentPath;
    if (!node.is_object()) {
        ctx_.report(DataError(file, parentPath, "", "expected an object description"));
        return nullptr;
    }
    const Entries entries(node, placement);
    // Comes before mayBuild(), so placing a template counts once: the template's root passes
    // through here again and is counted then.
    if (entries.templatePath) return buildTemplateInstance(node, parent, parentPath, level, scope, file);
    if (!mayBuild(level, file)) return nullptr;

    // A missing, empty or non-text name still gives an object, so the errors further down are
    // found in the same load.
    const bool named = entries.name && entries.name->is_string() && !entries.name->get_ref<const std::string&>().empty();
    GameObject* object = world_.createObject(named ? entries.name->get<std::string>() : "Object", parent);
    const std::string path = parent ? parentPath + "/" + object->name() : object->name();
    ctx_.objectPath = path;
    if (entries.name && !entries.name->is_string()) ctx_.report(DataError(file, path, "name", "expected a text"));
    for (const std::string* key : entries.unknown) ctx_.report(DataError(file, path, *key, "unknown object property"));
    applyObjectProperties(entries, *object);
    registerId(entries.id, *object, path, scope);
    if (entries.components) addComponents(*entries.components, *object, path);
    buildChildren(entries.children, *object, path, level, scope, file);
    return object;
}

// A child that fails gives null, which is ignored here, and its siblings are still built.
void SceneBuilder::buildChildren(const Json* children, GameObject& object, const std::string& path, size_t level,
                                 IdScope& scope, const std::string& file) {
    if (!children) return;
    if (!children->is_array()) {
        ctx_.report(DataError(file, path, "children", "expected a list"));
        return;
    }
    for (const Json& child : *children) buildAt(child, nullptr, &object, path, level + 1, scope, file);
}

// Names ctx_.file in its errors, so the caller must have set it to the file that wrote the id.
// With a duplicate the first object keeps the id.
void SceneBuilder::registerId(const Json* id, GameObject& object, const std::string& path, IdScope& scope) {
    if (!id) return;
    if (!id->is_string())
        ctx_.report(DataError(ctx_.file, path, "id", "expected a text"));
    else if (!scope.ids.emplace(id->get<std::string>(), &object).second)
        ctx_.report(DataError(ctx_.file, path, "id", "id '" + id->get<std::string>() + "' is used twice"));
}

// Places a copy of a template where `node` stands. The copy is built with the template's label as
// its file and a scope of its own; then the node's id and extra children are added in the scope
// and file of the placing side.
GameObject* SceneBuilder::buildTemplateInstance(const Json& node, GameObject* parent, const std::string& parentPath,
                                                 size_t level, IdScope& scope, const std::string& file) {
    Template source;
    try {
        const std::string name(textOf(node, "name"));
        // The object doesn't exist yet, so errors get a provisional path: an unnamed node under
        // "A" is reported as "A/?".
        ctx_.objectPath = (parentPath.empty() ? "" : parentPath + "/") + (name.empty() ? "?" : name);
        ctx_.field = "template";
        Codec<Template>::load(node["template"], source, ctx_);
        if (!source) ctx_.fail("expected the path of a template file");
        const std::string label = source.label();
        // Starts at the earlier placing of the same file: with a, b, c on the chain, placing b
        // reports "b -> c -> b".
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
    // Marks where the copy's errors and references begin, so that those of objects built earlier
    // keep their file.
    const size_t firstError = ctx_.errors.size();
    const size_t firstReference = ctx_.deferred.size();
    templateChain_.push_back(source.label());
    // The copy takes the placing node's own parent and level, so a placing adds no level of
    // nesting.
    GameObject* object = buildAt(placed.root(), placed.placement(), parent, parentPath, level, newScope(&scope), source.label());
    templateChain_.pop_back();
    // A wrong value the scene wrote into the copy is the scene's fault, not the template's.
    for (size_t i = firstError; i < ctx_.errors.size(); ++i) {
        const DataError& e = ctx_.errors[i];
        if (placed.fromScene(e.objectPath, e.field)) ctx_.errors[i] = DataError(file, e.objectPath, e.field, e.message);
    }
    // References fail only later, in resolveReferences(), so the file they will name has to be put
    // right now.
    for (size_t i = firstReference; i < ctx_.deferred.size(); ++i)
        if (placed.fromScene(ctx_.text(ctx_.deferred[i].objectPath), ctx_.text(ctx_.deferred[i].field))) ctx_.deferred[i].file = ctx_.keep(file);
    if (object) {
        // Building the copy left the template's label here, and registerId() reads it.
        ctx_.file = file;
        // Asked from the object, as its name may come from the template or from the placement.
        const std::string path = object->path();
        const auto id = node.find("id");
        registerId(id == node.end() ? nullptr : &*id, *object, path, scope);
        // Children written on the placing node join the copy; they are the scene's.
        const auto children = node.find("children");
        buildChildren(children == node.end() ? nullptr : &*children, *object, path, level, scope, file);
    }
    return object;
}

// Each property is read on its own: a wrong value is reported, the object keeps what it had, and
// the next property is still tried.
void SceneBuilder::applyObjectProperties(const Entries& entries, GameObject& object) {
    auto read = [&](const char* key, const Json* data, auto& value) {
        if (!data) return false;
        ctx_.field = key;
        try {
            // The type of the variable passed in picks the codec, so it decides which form of data
            // is accepted.
            Codec<std::decay_t<decltype(value)>>::load(*data, value, ctx_);
            return true;
        } catch (const DataError& e) {
            ctx_.report(e);
            return false;
        }
    };
    std::string tag;
    if (read("tag", entries.tag, tag)) object.setTag(std::move(tag));
    int layer = 0;
    if (read("layer", entries.layer, layer)) object.setLayer(layer);
    glm::vec3 v{0.0f};
    if (read("position", entries.position, v)) object.transform().setLocalPosition(v);
    glm::quat q{1, 0, 0, 0};
    if (read("rotation", entries.rotation, q)) object.transform().setLocalRotation(q);
    // A single number scales all axes alike: 2 becomes (2, 2, 2). An absent scale takes the other
    // branch, where read() does nothing.
    if (entries.scale && entries.scale->is_number()) {
        float uniform = 1.0f;
        if (read("scale", entries.scale, uniform)) object.transform().setLocalScale(glm::vec3(uniform));
    } else {
        glm::vec3 s{1.0f};
        if (read("scale", entries.scale, s)) object.transform().setLocalScale(s);
    }
    bool active = true;
    if (read("active", entries.active, active)) object.setActive(active);
    ctx_.field.clear();
}

void SceneBuilder::addComponents(const Json& list, GameObject& object, const std::string& path) {
    if (!list.is_array()) {
        ctx_.report(DataError(ctx_.file, path, "components", "expected a list"));
        return;
    }
    for (const Json& data : list) {
        const std::string_view typeName = textOf(data, "type");
        const ComponentType* type = findComponentType(typeName);
        // An entry that can't be matched to a type is reported and skipped; the components after
        // it are still added.
        if (!type) {
            ctx_.report(DataError(ctx_.file, path, "components",
                                  typeName.empty() ? "a component without \"type\"" : "unknown component '" + std::string(typeName) + "'"));
            continue;
        }
        Behaviour* component = object.addComponent(type->create());
        ctx_.objectPath = path;
        if (auto enabled = data.find(std::string_view("enabled")); enabled != data.end()) {
            if (enabled->is_boolean())
                component->setEnabled(enabled->get<bool>());
            else
                ctx_.report(DataError(ctx_.file, ctx_.objectPath, std::string(typeName) + ".enabled", "expected true or false"));
        }
        // Starts the field name with the type, so that an error tells which of the object's
        // components it is about.
        ctx_.field.assign(typeName).push_back('.');
        type->load(*component, data, ctx_);
        ctx_.field.clear();
    }
}

// Looks up each deferred reference and hands the target to its resolve callback. One that fails
// adds an error and the rest go on. The list is emptied at the end, so a second call does nothing
// for them.
void SceneBuilder::resolveReferences() {
    LoadContext place;  // one for all, so its texts keep their room
    for (auto& d : ctx_.deferred) {
        place.file = ctx_.text(d.file);
        place.objectPath = ctx_.text(d.objectPath);
        place.field = ctx_.text(d.field);
        try {
            // "#id/Child/Grandchild/ComponentType": the id, then child names; what is left names a component.
            const std::string_view ref = ctx_.text(d.reference);
            size_t slash = ref.find('/');
            // For "#door/Panel/Hinge/Light" the slash is at 5, so the id is the 4 characters
            // "door" and the rest is "Panel/Hinge/Light". Without a slash the whole text after "#"
            // is the id and the rest is empty.
            const std::string_view id = ref.substr(1, slash == std::string_view::npos ? std::string_view::npos : slash - 1);
            GameObject* target = d.scope ? d.scope->lookup(id) : nullptr;
            if (!target) place.fail("reference '" + std::string(ref) + "' does not resolve: no object with id '" + std::string(id) + "'");
            std::string_view rest = slash == std::string_view::npos ? std::string_view{} : ref.substr(slash + 1);
            while (!rest.empty()) {
                slash = rest.find('/');
                const std::string_view name = rest.substr(0, slash);
                GameObject* next = target->find(name);
                if (!next) {
                    // Only the last part may lack a child: in the example "Light" then stays in
                    // `rest` as the component's name. A child of that name would be taken first.
                    if (slash != std::string_view::npos)
                        place.fail("reference '" + std::string(ref) + "' does not resolve: no child '" + std::string(name) + "'");
                    break;
                }
                target = next;
                rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            }
            d.resolve(target, std::string(rest), place);
        } catch (const DataError& e) {
            ctx_.errors.push_back(e);
        }
    }
    ctx_.clearDeferred();
}

}  // namespace gs
