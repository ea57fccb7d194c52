#include "platform/core/persist_files.h"

namespace gs {

// Written files are on disk already; the preference store chooses how safely (WAL, synchronous).
void persistFileChanges() {}

}  // namespace gs
