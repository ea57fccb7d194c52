#pragma once
#include <unordered_map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/contexts.h"

namespace gs {

class World;
class GameObject;

// Hashes std::string and std::string_view alike, so a map keyed by text is
// searched with a view without making a string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Object ids are local to the file that declares them; a template placed in
// a scene gets a scope of its own whose lookups fall back to the scene's.
struct IdScope {
    IdScope* outer = nullptr;
    std::unordered_map<std::string, GameObject*, TextHash, std::equal_to<>> ids;
    GameObject* lookup(std::string_view id) const;
};

// One load builds at most this many objects, templates included.
inline constexpr size_t kMostObjectsPerLoad = 20000;

// Turns object descriptions into game objects, collecting every data error.
// Objects nest at most kMostObjectLevels deep in the world, and a template
// never places itself, directly or through others.
class SceneBuilder {
public:
    // Paths in the data lead into `assets` (a content pack's, or the world's), placed templates' too.
    SceneBuilder(World& world, Assets& assets);

    GameObject* build(const Json& node, GameObject* parent, IdScope& scope, const std::string& file);
    // The root of the template file `path`, which its own objects may not place again.
    GameObject* buildTemplateRoot(const Json& root, GameObject* parent, IdScope& scope, const std::string& path);
    void resolveReferences();
    std::vector<DataError>& errors() { return ctx_.errors; }

private:
    struct Entries;
    // `parentPath` is the path of `parent` ("" for none), so that no object's path is worked out twice;
    // `placement` goes over the node's own name, position and so on (PlacedTemplate::placement).
    GameObject* buildAt(const Json& node, const Json* placement, GameObject* parent, const std::string& parentPath, size_t level,
                        IdScope& scope, const std::string& file);
    GameObject* buildTemplateInstance(const Json& node, GameObject* parent, const std::string& parentPath, size_t level,
                                      IdScope& scope, const std::string& file);
    bool mayBuild(size_t level, const std::string& file);
    void applyObjectProperties(const Entries& entries, GameObject& object);
    void registerId(const Json* id, GameObject& object, const std::string& path, IdScope& scope);
    void buildChildren(const Json* children, GameObject& object, const std::string& path, size_t level, IdScope& scope,
                       const std::string& file);
    void addComponents(const Json& list, GameObject& object, const std::string& path);
    IdScope& newScope(IdScope* outer);

    World& world_;
    LoadContext ctx_;
    std::vector<std::unique_ptr<IdScope>> scopes_;
    std::vector<std::string> templateChain_;  // the templates being placed, outermost first
    size_t built_ = 0;
};

}  // namespace gs
