/*
 * Takes one snapshot per call: the heap figure comes from whichever allocator is linked in, and
 * both resident sizes come from a single read of /proc/self/status.
 */
#include "app/process_memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

// Defined only in a sanitizer build.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {
// A "VmRSS:   1234 kB" line of /proc/self/status, in bytes.
size_t statusBytes(const std::string& text, const char* field) {
    // std::stoul skips the blanks after the label and stops at " kB", so 1234 gives 1263616; a
    // missing field gives 0.
    const size_t at = text.find(field);
    return at == std::string::npos ? 0 : std::stoul(text.substr(at + std::char_traits<char>::length(field))) * 1024;
}
}  // namespace

ProcessMemory processMemory() {
    ProcessMemory memory;
    if (__sanitizer_get_current_allocated_bytes) {
        memory.heapInUse = __sanitizer_get_current_allocated_bytes();
    } else {
        const struct mallinfo2 info = mallinfo2();
        // Blocks that malloc maps separately are counted in hblkhd, not uordblks.
        memory.heapInUse = info.uordblks + info.hblkhd;
    }
    std::ifstream in("/proc/self/status");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    memory.resident = statusBytes(text, "VmRSS:");
    memory.peakResident = statusBytes(text, "VmHWM:");
    return memory;
}
