#include <emscripten/emscripten.h>

#include "platform/core/persist_files.h"

// The page's script (src/app/web/page.js) copies the lasting folders to IndexedDB.
EM_JS(void, gs_persist_files, (), {
    if (Module.gapshotPersist) Module.gapshotPersist();
});

namespace gs {

void persistFileChanges() { gs_persist_files(); }

}  // namespace gs
