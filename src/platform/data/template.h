#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/data/asset_handle.h"
#include "platform/data/codec.h"

namespace gs {

class GameObject;
class World;

// An object template (a JSON file with one root object), parsed once and
// built into new objects as often as needed.
struct TemplateAsset {
    std::string path;  // as written in data, relative to the assets folder
    Json root;
    Assets* assets = nullptr;  // where the paths in it lead (a pack's folder, or the world's)
};

class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const TemplateAsset> asset) : asset_(std::move(asset)) {}
    // Loads (once) the template at a path relative to the assets folder; throws DataError.
    static Template load(Assets& assets, const std::string& path);
    // The same, but a failure returns an empty template and puts the reason in `error`.
    static Template load(Assets& assets, const std::string& path, std::string* error);

    explicit operator bool() const { return asset_ != nullptr; }
    const TemplateAsset* asset() const { return asset_.get(); }
    const std::string& path() const;
    // How errors name it: its path, with the pack it comes from.
    std::string label() const;

private:
    std::shared_ptr<const TemplateAsset> asset_;
};

// Builds a copy of the template in `world` at a world position and rotation.
// On a data error it logs the error (file, object, field) and returns nullptr.
GameObject* instantiate(World& world, const Template& original, glm::vec3 position, glm::quat rotation,
                        GameObject* parent = nullptr);
GameObject* instantiate(World& world, const Template& original, GameObject* parent = nullptr);
// Copies a live object with its children; references inside the copied tree
// are remapped to the copies, references outside it are kept.
GameObject* instantiate(GameObject& original, glm::vec3 position, glm::quat rotation, GameObject* parent = nullptr);

template <>
struct Codec<Template> : AssetCodec<Template, "expected the path of a template file"> {};

}  // namespace gs
