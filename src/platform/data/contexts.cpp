/*
 * Packs the texts of deferred references into one buffer and refers to them by offset and length,
 * which stay right when the buffer grows.
 */
#include "platform/data/contexts.h"

namespace gs {

LoadContext::Text LoadContext::keep(std::string_view kept) {
    const Text t{texts_.size(), kept.size()};
    texts_.append(kept);
    return t;
}

// The references of one object share its path and file.
void LoadContext::deferReference(std::string_view reference, Resolver resolve) {
    const Deferred* last = deferred.empty() ? nullptr : &deferred.back();
    // The view from text() is compared before keep() can move the buffer.
    const Text sameFile = last && text(last->file) == file ? last->file : keep(file);
    const Text samePath = last && text(last->objectPath) == objectPath ? last->objectPath : keep(objectPath);
    deferred.push_back({keep(reference), std::move(resolve), sameFile, samePath, keep(field), scope});
}

}  // namespace gs
