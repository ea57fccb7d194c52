/*
 * Merges what a scene writes on a template placing into a private copy of the template's root
 * description. The constructor decides whether a copy is needed, then applies the placement, the
 * overrides and the added components in that order. It notes where the values it writes itself
 * went, and fromScene later matches a fault's object path and field against those notes. A fault
 * goes to the caller's error list and the rest is still merged. The template root and the placing
 * node are held by reference, so both must outlive the PlacedTemplate.
 */
#include "platform/data/template_overrides.h"

#include <set>

namespace gs {

namespace {
const std::set<std::string, std::less<>> kPlacementKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale"};
// Read by the scene builder itself.
const std::set<std::string, std::less<>> kInstanceKeys = {"template", "overrides", "id", "children", "components"};

// Finds the description of a descendant by its path of names inside a template root.
Json* findNode(Json& root, const std::string& path) {
    // An empty path skips the loop and yields the root itself, which is how overrides under ""
    // reach the root. "Arm/Hand" looks for a child "Arm" of the root, then a child "Hand" of that.
    Json* at = &root;
    size_t start = 0;
    while (start < path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Json* next = nullptr;
        // Asking contains() first matters: operator[] on a non-const object would insert a null
        // "children" entry into the description.
        if (at->contains("children") && (*at)["children"].is_array())
            for (Json& child : (*at)["children"])
                if (child.is_object() && textOf(child, "name") == name) {
                    // Among siblings of the same name the first one wins; the others cannot be
                    // reached by path.
                    next = &child;
                    break;
                }
        if (!next) return nullptr;
        at = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return at;
}

// The overrides a template placing holds for one of its objects, made empty
// when missing; nullptr when the placing's own overrides are malformed, which
// its own build reports.
Json* overridesOf(Json& placing, const std::string& objectPath) {
    // operator[] inserts null for a missing key, so a missing entry and a written null both become
    // an empty object.
    Json& all = placing["overrides"];
    if (all.is_null()) all = Json::object();
    if (!all.is_object()) return nullptr;
    Json& fields = all[objectPath];
    if (fields.is_null()) fields = Json::object();
    return fields.is_object() ? &fields : nullptr;
}

// An override of an object inside a template placed in this one goes to that
// placing's own overrides, which check it when it is built.
bool routeIntoPlacedTemplate(Json& root, const std::string& path, const Json& fields) {
    // Tries the shortest prefix first, so the outermost placed template takes the override. For
    // "Rack/Slot/Pin" it tries "Rack", then "Rack/Slot"; if "Rack" places a template, the fields
    // are stored there under "Slot/Pin".
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        Json* placed = findNode(root, path.substr(0, slash));
        if (!placed || !placed->contains("template")) continue;
        Json* nested = overridesOf(*placed, path.substr(slash + 1));
        if (!nested) return false;
        // Two objects are merged key by key and the incoming value wins: {"tally": 1, "size": 2}
        // updated with {"tally": 5} keeps size 2. Values of other kinds are replaced whole.
        for (auto f = fields.begin(); f != fields.end(); ++f)
            if (nested->contains(f.key()) && (*nested)[f.key()].is_object() && f.value().is_object())
                (*nested)[f.key()].update(f.value());
            else
                (*nested)[f.key()] = f.value();
        return true;
    }
    return false;
}

Json* findComponent(Json& node, const std::string& type) {
    if (!node.contains("components") || !node["components"].is_array()) return nullptr;
    for (Json& c : node["components"])
        if (c.is_object() && textOf(c, "type") == type) return &c;
    return nullptr;
}
}  // namespace

// A missing key, a value that is not a string and a node that is not an object all read as "". The
// view points into the string stored in the node, so changing that entry invalidates it too.
std::string_view textOf(const Json& node, std::string_view key) {
    if (!node.is_object()) return {};
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>()) : std::string_view();
}

bool isPlacementKey(std::string_view key) { return kPlacementKeys.count(key) > 0; }

PlacedTemplate::PlacedTemplate(const Json& templateRoot, const std::string& templatePath, const Json& placing,
                               const std::string& parentPath, const std::string& sceneFile, std::vector<DataError>& errors)
    : templateRoot_(templateRoot), placing_(placing) {
    // A root that places a template itself takes the placement into its own placing node.
    copied_ = placing.contains("overrides") || placing.contains("components") || templateRoot.contains("template");
    if (copied_) copy_ = templateRoot;
    // Only a "name" key on the placing replaces the template's name as the source of the path.
    const Json* name = &templateRoot;
    for (auto it = placing.begin(); it != placing.end(); ++it)
        if (isPlacementKey(it.key())) {
            if (copied_) copy_[it.key()] = it.value();
            if (it.key() == "name") name = &placing;
        }
    const std::string_view named = textOf(*name, "name");
    // With parent path "Board" and name "Lamp" the path is "Board/Lamp"; without a usable name it
    // is "Board/Object". The loop below runs separately because its origins and errors need this
    // path.
    path_ = (parentPath.empty() ? "" : parentPath + "/") + std::string(named.empty() ? "Object" : named);
    for (auto it = placing.begin(); it != placing.end(); ++it) {
        if (isPlacementKey(it.key()))
            origins_.push_back({path_, it.key()});
        else if (!kInstanceKeys.count(it.key()))
            errors.emplace_back(sceneFile, path_, it.key(), "not allowed on a template instance");
    }
    // Overrides go first, so they see the components the template has and not the ones this
    // placing adds in the next step.
    if (placing.contains("overrides")) applyOverrides(placing["overrides"], templatePath, sceneFile, errors);
    if (placing.contains("components")) addComponents(placing["components"], templatePath, sceneFile, errors);
}

// Components a placing adds to the copy's root; one the root already has is changed through overrides instead.
void PlacedTemplate::addComponents(const Json& components, const std::string& templatePath, const std::string& sceneFile,
                                   std::vector<DataError>& errors) {
    if (!components.is_array()) {
        errors.emplace_back(sceneFile, path_, "components", "expected a list of components");
        return;
    }
    for (const Json& component : components) {
        const std::string type(textOf(component, "type"));
        if (type.empty()) {
            errors.emplace_back(sceneFile, path_, "components", "expected components with a \"type\"");
            continue;
        }
        // The search covers the copy, including components added earlier in this loop, so a type
        // listed twice is refused the second time.
        if (findComponent(copy_, type)) {
            errors.emplace_back(sceneFile, path_, "components", "the root of " + templatePath + " has a " + type + " already: change it in overrides");
            continue;
        }
        copy_["components"].push_back(component);
        // The bare type as the field makes fromScene claim every field of the added component.
        origins_.push_back({path_, type});
    }
}

void PlacedTemplate::applyOverrides(const Json& overrides, const std::string& templatePath, const std::string& sceneFile,
                                    std::vector<DataError>& errors) {
    if (!overrides.is_object()) {
        errors.emplace_back(sceneFile, path_, "overrides", "expected an object of fields by object path");
        return;
    }
    for (auto o = overrides.begin(); o != overrides.end(); ++o) {
        const std::string objectPath = o.key().empty() ? path_ : path_ + "/" + o.key();
        if (!o.value().is_object()) {
            errors.emplace_back(sceneFile, path_, "overrides." + o.key(), "expected an object of fields");
            continue;
        }
        Json* target = findNode(copy_, o.key());
        // Prefixes are tried only after the full path found nothing, so an object described
        // directly in this template takes precedence.
        if (!target && routeIntoPlacedTemplate(copy_, o.key(), o.value())) continue;
        if (!target) {
            errors.emplace_back(sceneFile, path_, "overrides." + o.key(), "no such object in " + templatePath);
            continue;
        }
        for (auto f = o.value().begin(); f != o.value().end(); ++f) {
            // Placement keys are settled before the component lookup and replace the template's
            // value whole.
            if (kPlacementKeys.count(f.key())) {
                (*target)[f.key()] = f.value();
                origins_.push_back({objectPath, f.key()});
                continue;
            }
            Json* component = findComponent(*target, f.key());
            // The component may exist only in the nested template's own description, which is not
            // visible here, so the fields go under "" (that template's root) in the nested
            // placing.
            if (!component && target->contains("template") && f.value().is_object()) {
                // A template placed inside this one: its own placing applies the fields.
                if (Json* nested = overridesOf(*target, "")) {
                    Json& component = (*nested)[f.key()];
                    if (!component.is_object()) component = Json::object();
                    component.update(f.value());
                    origins_.push_back({objectPath, f.key()});
                    continue;
                }
            }
            if (!component || !f.value().is_object()) {
                errors.emplace_back(sceneFile, path_, "overrides." + o.key() + "." + f.key(), "no such component in " + templatePath);
                continue;
            }
            // Fields are written one at a time, so those the scene leaves out keep the template's
            // values. {"Marker": {"tally": 5}} changes only tally and records "Marker.tally".
            for (auto v = f.value().begin(); v != f.value().end(); ++v) {
                (*component)[v.key()] = v.value();
                origins_.push_back({objectPath, f.key() + "." + v.key()});
            }
        }
    }
}

// A recorded field covers itself and whatever lies below it, but not a longer name with the same
// start: "position" matches "position[1]", while "Marker.tally" does not match "Marker.tallyMax".
// The size test comes before the index, which keeps the character read within the field.
bool PlacedTemplate::fromScene(std::string_view objectPath, std::string_view field) const {
    for (const Origin& o : origins_)
        if (o.objectPath == objectPath && field.starts_with(o.field) &&
            (field.size() == o.field.size() || field[o.field.size()] == '[' || field[o.field.size()] == '.'))
            return true;
    return false;
}

}  // namespace gs
