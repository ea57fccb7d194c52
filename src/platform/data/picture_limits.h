#pragma once
#include <string>

#include "platform/data/contexts.h"

namespace gs {

// The largest picture the game decodes, shipped or downloaded: a picture that
// claims more is refused from its header, before its pixels cost anything.
struct PictureLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;

    // Reads the "pictures" part of settings.json ({"maxWidth": 4096, "maxHeight": 4096});
    // fields left out keep their defaults. Throws DataError naming the field.
    static PictureLimits fromJson(const Json& section, const std::string& file);
};

}  // namespace gs
