#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/contexts.h"

namespace gs {

// A template as placed in a scene: the template's root description with the
// placement (name, position, ...), the "overrides" of the placing node merged
// in and its "components" added to the root, and the places whose values the
// scene wrote. A placing that changes nothing below the root (no overrides,
// no components) makes no copy: the template's own root is built, with the
// placing's placement over the root's own.
class PlacedTemplate {
public:
    // Faults of the placing node (file `sceneFile`) are added to `errors`.
    PlacedTemplate(const Json& templateRoot, const std::string& templatePath, const Json& placing, const std::string& parentPath,
                   const std::string& sceneFile, std::vector<DataError>& errors);

    const Json& root() const { return copied_ ? copy_ : templateRoot_; }
    // The node whose placement goes over the root's entries when it is built; nothing when the copy holds it.
    const Json* placement() const { return copied_ ? nullptr : &placing_; }
    // The path the copy's root will have.
    const std::string& path() const { return path_; }
    // Whether a fault at this object path and field lies in a value the scene wrote.
    bool fromScene(std::string_view objectPath, std::string_view field) const;

private:
    struct Origin {
        std::string objectPath;
        std::string field;  // "position", "Marker.tally"
    };
    void applyOverrides(const Json& overrides, const std::string& templatePath, const std::string& sceneFile,
                        std::vector<DataError>& errors);
    void addComponents(const Json& components, const std::string& templatePath, const std::string& sceneFile,
                       std::vector<DataError>& errors);

    const Json& templateRoot_;
    const Json& placing_;
    bool copied_ = false;
    Json copy_;
    std::string path_;
    std::vector<Origin> origins_;
};

// Whether an object description's entry of this name is part of a
// placement, which a template placing sets on the copy's root.
bool isPlacementKey(std::string_view key);

// The text under `key` of an object description, or "" when there is none;
// it lives as long as the description.
std::string_view textOf(const Json& node, std::string_view key);

}  // namespace gs
