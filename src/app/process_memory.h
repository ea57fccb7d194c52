#pragma once
#include <cstddef>

// What this process holds in memory, for the long-run reports (Linux, or the browser page).
struct ProcessMemory {
    size_t heapInUse = 0;  // bytes the program has allocated and not freed
    size_t resident = 0;   // resident set size now
    size_t peakResident = 0;
};

// Under AddressSanitizer the heap in use is the sanitizer allocator's count;
// otherwise it is the C library's.
ProcessMemory processMemory();
