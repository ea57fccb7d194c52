/*
 * Splits UTF-8 text into the characters a reader sees and does the counting and cutting on that
 * one list of byte offsets, so the results agree. Each call scans the whole text again.
 */
#include "platform/ui/graphemes.h"

#include <utf8proc.h>

namespace gs {

std::vector<size_t> graphemeStarts(std::string_view text) {
    std::vector<size_t> starts;
    // Carries what the break rule must remember between code points, such as whether a flag is
    // half read.
    utf8proc_int32_t state = 0;
    utf8proc_int32_t previous = -1;
    for (size_t at = 0; at < text.size();) {
        utf8proc_int32_t code = -1;
        const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                                         static_cast<utf8proc_ssize_t>(text.size() - at), &code);
        if (length <= 0) {
            // A stray byte stands alone and starts afresh.
            starts.push_back(at++);
            previous = -1;
            state = 0;
            continue;
        }
        // The first code point, and one after a stray byte, opens a character without asking the
        // rule. "a" and then "e" with a two-byte combining accent gives starts 0 and 1.
        if (previous < 0 || utf8proc_grapheme_break_stateful(previous, code, &state)) starts.push_back(at);
        previous = code;
        at += static_cast<size_t>(length);
    }
    return starts;
}

size_t graphemeCount(std::string_view text) { return graphemeStarts(text).size(); }

std::string graphemePrefix(std::string_view text, size_t count) {
    const std::vector<size_t> starts = graphemeStarts(text);
    // A count at or past the end keeps the whole text.
    return std::string(count < starts.size() ? text.substr(0, starts[count]) : text);
}

std::string withoutLastGrapheme(std::string_view text) {
    const std::vector<size_t> starts = graphemeStarts(text);
    // Empty text has no last start to cut at.
    return std::string(starts.empty() ? text : text.substr(0, starts.back()));
}

}  // namespace gs
