#include "progress/chest_date.h"

#include <charconv>
#include <ctime>

namespace ChestDate {

namespace {
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
constexpr int64_t kLargestTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
constexpr uint64_t kLocalKind = uint64_t{1} << 63;
constexpr uint64_t kKindMask = uint64_t{3} << 62;
constexpr int64_t kWrap = int64_t{1} << 62;
constexpr int64_t kTicksMask = kWrap - 1;

// The local UTC offset, in ticks, in force at a UTC instant given in ticks.
int64_t offsetAt(int64_t utc) {
    const int64_t secondsSinceEpoch = (utc - kUnixEpochTicks) / ticksPerSecond;
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * ticksPerSecond;
}
}  // namespace

int64_t utcTicks(gs::RealClock::TimePoint instant) {
    const auto since = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, ticksPerSecond>>>(
        instant.time_since_epoch());
    return kUnixEpochTicks + since.count();
}

int64_t localTicks(gs::RealClock::TimePoint instant) {
    const int64_t utc = utcTicks(instant);
    return utc + offsetAt(utc);
}

std::string toStored(gs::RealClock::TimePoint instant) {
    int64_t utc = utcTicks(instant);
    if (utc < 0) utc += kWrap;
    return std::to_string(static_cast<int64_t>(kLocalKind | static_cast<uint64_t>(utc)));
}

std::optional<int64_t> localTicksOfStored(const std::string& text) {
    int64_t stored = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, stored);
    if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
    const uint64_t bits = static_cast<uint64_t>(stored);
    int64_t ticks = static_cast<int64_t>(bits) & kTicksMask;
    if ((bits & kKindMask) == kLocalKind) {
        // A local time that lay just past the wrap point was stored as a small negative instant.
        if (ticks > kWrap - ticksPerDay) ticks -= kWrap;
        ticks += offsetAt(ticks);
        if (ticks < 0) ticks += ticksPerDay;
    }
    // Other kinds carry their ticks as they are.
    if (ticks < 0 || ticks > kLargestTicks) return std::nullopt;
    return ticks;
}

}  // namespace ChestDate
