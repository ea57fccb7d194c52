#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/contexts.h"

namespace gs {

class World;
class GameObject;

struct LoadResult {
    std::vector<GameObject*> roots;
    std::vector<DataError> errors;
    bool ok() const { return errors.empty(); }
};

// Reads a data file (JSON) within the limits of kDataLimits and brings it up
// to date (data_version.h); a missing file, one that is not a regular file or
// is larger than kMostDataFileBytes, bad JSON or an unreadable version is a
// DataError naming the file.
inline constexpr size_t kMostDataFileBytes = 8 << 20;
Json readDataFile(const std::filesystem::path& file, const std::string& label);
// The same for data text already read (named `label` in errors).
Json parseDataText(std::string_view text, const std::string& label);

// Builds the objects of a scene document ({"version":1,"objects":[...]}).
// With any data error nothing of the document wakes or can be found (its
// objects are destroyed and go at the end of the frame) and the errors are
// returned; otherwise its components wake once all are in place. Paths in the
// data lead into `assets` (a content pack's), by default the world's.
LoadResult buildScene(World& world, const Json& document, const std::string& label, Assets* assets = nullptr);
LoadResult loadSceneFile(World& world, const std::filesystem::path& file, const std::string& label);

// Builds one object tree (a template's root) under `parent`; same rules.
LoadResult buildObjectTree(World& world, const Json& root, const std::string& label, GameObject* parent,
                           Assets* assets = nullptr);

}  // namespace gs
