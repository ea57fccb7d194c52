#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/data_error.h"
#include "platform/data/picture_limits.h"

namespace gs {

class AssetBundle;
class Assets;

// The data checks of shipped scenes and templates, made on every template and
// scene of a pack: each is built (in a world of its own, where nothing wakes)
// and every error is kept, naming pack, file, object and field.
std::vector<DataError> checkPackData(const AssetBundle& bundle);

// The pictures of the pack unpacked in `folder`, as paths inside it: files
// named as PNGs or starting like one (the game decodes by content).
std::vector<std::string> packPictures(const std::filesystem::path& folder, std::string& error);

// Reads the header of every picture in the pack unpacked in `folder`: each
// must be a PNG within `limits`, and all of them decoded must fit in
// `decodedBudget` bytes. Nothing is decoded. The first problem, or empty.
std::string checkPackPictures(const std::filesystem::path& folder, const PictureLimits& limits,
                              std::uint64_t decodedBudget);

// Opens the pack unpacked in `folder` over the game's `shipped` assets and
// checks it all; every problem found, and the pack's name in `name`. What the
// pack builder and --validate run on the folders under assets/packs/.
std::vector<std::string> checkPackFolder(const std::filesystem::path& folder, const std::string& label, Assets& shipped,
                                         std::string* name = nullptr);

}  // namespace gs
