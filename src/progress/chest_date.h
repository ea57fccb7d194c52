#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/real_clock.h"

// The chest's moments as 100-nanosecond ticks since 0001-01-01 00:00:00, and
// their stored form: the decimal text of a signed 64-bit number whose bits 63
// and 62 mark a local time (10) and whose bits 61 to 0 hold the instant's UTC
// ticks. The stored text depends only on the instant, not on the time zone.
namespace ChestDate {

inline constexpr int64_t ticksPerSecond = 10'000'000;
inline constexpr int64_t ticksPerDay = 86'400 * ticksPerSecond;

// UTC ticks of an instant.
int64_t utcTicks(gs::RealClock::TimePoint instant);
// The local time of an instant, in ticks (the instant plus the UTC offset in force then).
int64_t localTicks(gs::RealClock::TimePoint instant);
// The stored text of an instant.
std::string toStored(gs::RealClock::TimePoint instant);
// The local time a stored text stands for; nothing when the text is not a
// 64-bit decimal integer or holds no valid date.
std::optional<int64_t> localTicksOfStored(const std::string& text);

}  // namespace ChestDate
