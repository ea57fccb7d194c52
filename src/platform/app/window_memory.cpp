/*
 * Saves and restores the window's placement as text under one preference key, leaving the format
 * to the placement's own functions.
 */
#include "platform/app/window_memory.h"

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace gs {

std::optional<WindowPlacement> rememberedWindowPlacement(const PrefStore& store, Log& log) {
    // A missing key is a normal first run, so it returns before the parse that could warn.
    if (!store.hasKey(kWindowPlacementKey)) return std::nullopt;
    const std::string text = store.getString(kWindowPlacementKey);
    std::optional<WindowPlacement> placement = parseWindowPlacement(text);
    if (!placement)
        log.warning("RENDER: \"{}\" holds '{}', which is no window placement; the window opens centred", kWindowPlacementKey,
                    text);
    return placement;
}

void rememberWindowPlacement(PrefStore& store, const WindowPlacement& placement) {
    const std::string text = windowPlacementText(placement);
    // Compared as text, the form that is stored.
    if (store.getString(kWindowPlacementKey) != text) store.setString(kWindowPlacementKey, text);
}

}  // namespace gs
