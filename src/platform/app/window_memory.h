#pragma once
#include <optional>

#include "platform/render/window_placement.h"

namespace gs {

class Log;
class PrefStore;

// The window's placement is the engine's own preference, kept beside the
// game's keys in the same store.
inline constexpr const char* kWindowPlacementKey = "windowPlacement";

// Where the last run left the window; nothing the first time, and nothing
// (with a warning) for a value that is no placement.
std::optional<WindowPlacement> rememberedWindowPlacement(const PrefStore& store, Log& log);
// Keeps this run's placement for the next one; a placement as stored is not written again.
void rememberWindowPlacement(PrefStore& store, const WindowPlacement& placement);

}  // namespace gs
