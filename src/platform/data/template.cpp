/*
 * Turns template files into live objects, and clones live objects. A load hands cachedAsset a
 * callback that reads and checks the JSON; a Template then shares the result. Building from a
 * template goes through buildObjectTree, while cloning a live object takes two passes joined by a
 * CopyContext. The overloads that take a position wrap their work in a world batch.
 */
#include "platform/data/template.h"

#include "platform/core/component_registry.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/scene_loader.h"

namespace gs {

namespace {
const std::string kNoPath;
}  // namespace

Template Template::load(Assets& assets, const std::string& path) {
    Assets& from = assets.owner(path);
    // The label and file path come from the owning Assets, which is also stored in the asset so
    // that paths inside the template resolve there.
    return Template(cachedAsset<const TemplateAsset>(from, path, [&] {
        const std::string label = from.labelOf(path);
        Json document = readDataFile(from.path(path), label);
        // The tests run in this order because indexing a non-const Json object by a missing key
        // would insert a null entry.
        if (!document.is_object() || !document.contains("root") || !document["root"].is_object())
            throw DataError(label, "", "root", "a template needs one object \"root\"");
        // The asset keeps a plain pointer to `from`, so that Assets object has to outlive it.
        return std::make_shared<TemplateAsset>(TemplateAsset{path, document["root"], &from});
    }));
}

Template Template::load(Assets& assets, const std::string& path, std::string* error) {
    try {
        return load(assets, path);
    } catch (const DataError& e) {
        reportAssetProblem(assets, "DATA", "template '" + path + "': " + e.what(), error);
        return {};
    }
}

// Returns a reference, so the empty case needs a string that outlives the call.
const std::string& Template::path() const { return asset_ ? asset_->path : kNoPath; }

std::string Template::label() const { return asset_ && asset_->assets ? asset_->assets->labelOf(path()) : path(); }

GameObject* instantiate(World& world, const Template& original, GameObject* parent) {
    if (!original) {
        world.log().error("DATA: instantiate called with an empty template");
        return nullptr;
    }
    LoadResult result = buildObjectTree(world, original.asset()->root, original.label(), parent, original.asset()->assets);
    for (const DataError& e : result.errors) world.log().error("DATA: {}", e.what());
    // A tree that failed yields nullptr, after its errors have been logged.
    return result.ok() ? result.roots.front() : nullptr;
}

GameObject* instantiate(World& world, const Template& original, glm::vec3 position, glm::quat rotation, GameObject* parent) {
    // Placed before it wakes, so its components see their real placement in awake.
    world.beginBatch();
    GameObject* copy = instantiate(world, original, parent);
    if (copy) {
        copy->transform().setPosition(position);
        copy->transform().setRotation(rotation);
    }
    // Runs for a null copy too, so that the batch opened above is closed.
    world.endBatch();
    return copy;
}

namespace {
GameObject* shallowCopy(GameObject& original, GameObject* parent, CopyContext& ctx,
                        std::vector<std::pair<Behaviour*, const Behaviour*>>& components) {
    GameObject* copy = original.world().createObject(original.name(), parent);
    // Objects and components are both entered in this map, which the second pass uses to redirect
    // references.
    ctx.copies[&original] = copy;
    copy->setTag(original.tag());
    copy->setLayer(original.layer());
    copy->transform().setLocalPosition(original.transform().localPosition());
    copy->transform().setLocalRotation(original.transform().localRotation());
    copy->transform().setLocalScale(original.transform().localScale());
    copy->setActive(original.activeSelf());
    for (const auto& c : original.components()) {
        if (c->destroyed()) continue;
        const ComponentType* type = componentTypeOf(*c);
        if (!type) {
            original.world().log().warning("DATA: the copy of '{}' goes without its {}: that type is not registered",
                                           original.path(), componentTypeName(*c));
            continue;
        }
        // The new component still has its default fields; the pair saved below lets the caller
        // fill them later.
        Behaviour* made = copy->addComponent(type->create());
        made->setEnabled(c->enabled());
        ctx.copies[c.get()] = made;
        components.emplace_back(made, c.get());
    }
    for (GameObject* child : original.children())
        if (!child->destroyed()) shallowCopy(*child, copy, ctx, components);
    return copy;
}
}  // namespace

GameObject* instantiate(GameObject& original, glm::vec3 position, glm::quat rotation, GameObject* parent) {
    World& w = original.world();
    w.beginBatch();
    CopyContext ctx;
    std::vector<std::pair<Behaviour*, const Behaviour*>> components;
    GameObject* copy = shallowCopy(original, parent, ctx, components);
    // Runs once the whole tree exists, so a root component that refers to a child finds the
    // child's copy in ctx. Unregistered types were left out of the list, so componentTypeOf finds
    // a type here.
    for (auto& [made, source] : components) componentTypeOf(*source)->copy(*made, *source, ctx);
    // Replaces the local placement shallowCopy gave the root; the children keep their local
    // offsets from it.
    copy->transform().setPosition(position);
    copy->transform().setRotation(rotation);
    w.endBatch();
    return copy;
}

}  // namespace gs
