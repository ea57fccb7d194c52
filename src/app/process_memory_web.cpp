#include <emscripten/heap.h>
#include <malloc.h>

#include "app/process_memory.h"

// The page's memory is the WebAssembly memory, which only grows.
ProcessMemory processMemory() {
    ProcessMemory memory;
    const struct mallinfo info = mallinfo();
    memory.heapInUse = static_cast<size_t>(info.uordblks);
    memory.resident = emscripten_get_heap_size();
    memory.peakResident = memory.resident;
    return memory;
}
