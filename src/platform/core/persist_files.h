#pragma once

namespace gs {

// Makes the files the game has just written (a preference commit, a stored
// pack) last. On the desktop they are on disk already. In the browser the
// file system lives in the page's memory and is copied to the page's
// IndexedDB soon after, in the background; calls in between share one copy.
void persistFileChanges();

}  // namespace gs
