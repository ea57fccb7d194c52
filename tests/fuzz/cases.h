#pragma once
#include <cstdint>
#include <optional>

#include "fuzz/corpus.h"
#include "fuzz/fuzz_case.h"

namespace gs::fuzz {

// The cases of one run: case `index` of `seed` is always the same case, so
// any one of them can be made again alone. With a target, every case feeds that one.
FuzzCase makeCase(const Corpus& corpus, uint64_t seed, uint64_t index, std::optional<Target> target = std::nullopt);

// The scene a template case loads when it places the template on its own.
inline constexpr const char* kStubScene = "scenes/fuzz_stub.json";

}  // namespace gs::fuzz
