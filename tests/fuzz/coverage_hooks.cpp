// Built into every program of a GAPSHOT_LIBFUZZER build, whose engine calls
// these coverage hooks: programs other than the libFuzzer target ignore them,
// while libFuzzer's own (strong) definitions replace these weak ones there.
#include <cstdint>

#define GAPSHOT_HOOK extern "C" __attribute__((weak))

GAPSHOT_HOOK void __sanitizer_cov_trace_cmp1(uint8_t, uint8_t) {}
GAPSHOT_HOOK void __sanitizer_cov_trace_cmp2(uint16_t, uint16_t) {}
GAPSHOT_HOOK void __sanitizer_cov_trace_cmp4(uint32_t, uint32_t) {}
GAPSHOT_HOOK void __sanitizer_cov_trace_cmp8(uint64_t, uint64_t) {}
GAPSHOT_HOOK void __sanitizer_cov_trace_const_cmp1(uint8_t, uint8_t) {}
GAPSHOT_HOOK void __sanitizer_cov_trace_const_cmp2(uint16_t, uint16_t) {}
GAPSHOT_HOOK void __sanitizer_cov_trace_const_cmp4(uint32_t, uint32_t) {}
GAPSHOT_HOOK void __sanitizer_cov_trace_const_cmp8(uint64_t, uint64_t) {}
GAPSHOT_HOOK void __sanitizer_cov_trace_switch(uint64_t, uint64_t*) {}
// libFuzzer takes no float comparisons: these stay empty everywhere.
GAPSHOT_HOOK void __sanitizer_cov_trace_cmpf(float, float) {}
GAPSHOT_HOOK void __sanitizer_cov_trace_cmpd(double, double) {}
