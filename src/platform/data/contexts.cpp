#include "platform/data/contexts.h"

namespace gs {

// Saves the current place too, since ctx moves on before the reference is resolved.
void LoadContext::deferReference(const std::string& reference, Resolver resolve) {
    deferred.push_back({reference, std::move(resolve), file, objectPath, field, scope});
}

}  // namespace gs
