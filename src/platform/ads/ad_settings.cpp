/*
 * Reads the advert settings from JSON and translates fill kinds to and from their names. Reading
 * starts from the defaults and overwrites only the fields present; an unknown name or a bad value
 * ends it with an error.
 */
#include "platform/ads/ad_settings.h"

#include <array>
#include <tuple>

#include <fmt/format.h>

namespace gs {

namespace {

struct Named {
    AdFill fill;
    const char* name;
};
constexpr std::array<Named, 3> kFills{{{AdFill::Ready, "ready"}, {AdFill::None, "none"}, {AdFill::Flaky, "flaky"}}};

}  // namespace

// The match is exact, capitals included; any other name gives nullopt.
std::optional<AdFill> adFillNamed(std::string_view name) {
    for (const Named& n : kFills)
        if (name == n.name) return n.fill;
    return std::nullopt;
}

const char* adFillName(AdFill fill) {
    for (const Named& n : kFills)
        if (n.fill == fill) return n.name;
    return "ready";
}

AdSettings AdSettings::fromJson(const Json& section, const std::string& file) {
    AdSettings settings;
    // A null section means plain defaults.
    if (section.is_null()) return settings;
    if (!section.is_object()) throw DataError(file, "", "ads", "expected an object");
    // Each number with the smallest and largest value it may take.
    const std::array<std::tuple<const char*, double*, double, double>, 5> numbers{{
        {"loadDelay", &settings.loadDelay, 0.0, 600.0},
        {"fillRate", &settings.fillRate, 0.0, 1.0},
        {"videoLength", &settings.videoLength, 1.0, 600.0},
        {"interstitialCloseDelay", &settings.interstitialCloseDelay, 0.0, 60.0},
        {"rewardedCloseDelay", &settings.rewardedCloseDelay, 0.0, 60.0},
    }};
    // The table points into `settings`, so a match is written straight to its field.
    for (auto it = section.begin(); it != section.end(); ++it) {
        // A note for readers of the file, accepted with any kind of value.
        if (it.key() == "about") continue;
        bool known = false;
        for (const auto& [name, value, lowest, highest] : numbers) {
            if (it.key() != name) continue;
            known = true;
            // The type is tested first, as get<double>() on a string would throw the library's own
            // error. Both limits are allowed: a fillRate of 1 passes, 1.5 does not.
            if (!it->is_number() || it->get<double>() < lowest || it->get<double>() > highest)
                throw DataError(file, "ads", name, fmt::format("expected a number from {} to {}", lowest, highest));
            *value = it->get<double>();
        }
        if (!known) throw DataError(file, "ads", it.key(), "unknown field");
    }
    return settings;
}

}  // namespace gs
