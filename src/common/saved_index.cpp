/*
 * Reads the stored number once and fits it to the list, logging through the reader when it can't
 * be used as it stands.
 */
#include "common/saved_index.h"

#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

int savedIndex(const gs::Behaviour& reader, const char* key, size_t count, std::string_view listName) {
    const int stored = reader.prefs().getInt(key);
    // Tested before clamping, which would turn a negative value into index 0 of an empty list.
    if (count == 0) {
        reader.log().error("MATCH: \"{}\" = {} picks from {}, which is empty", key, stored, listName);
        return -1;
    }
    const int last = static_cast<int>(count) - 1;
    if (stored >= 0 && stored <= last) return stored;
    // With five entries, 7 becomes 4 and -2 becomes 0.
    const int index = stored < 0 ? 0 : last;
    reader.log().warning("MATCH: \"{}\" = {} is outside {} (0..{}); using {}", key, stored, listName, last, index);
    return index;
}
