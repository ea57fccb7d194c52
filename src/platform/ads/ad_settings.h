#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/contexts.h"

namespace gs {

// How often the simulated service has an advert to give: always after the
// load delay, never, or by turns (each load fills with the chance `fillRate`,
// drawn from the run's seed).
enum class AdFill { Ready, None, Flaky };

std::optional<AdFill> adFillNamed(std::string_view name);  // "ready", "none", "flaky"
const char* adFillName(AdFill fill);

// The "ads" part of assets/settings.json. Times are real seconds.
struct AdSettings {
    double loadDelay = 2.0;               // from a load request to an advert ready to show
    double fillRate = 0.5;                // chance that a load fills when the fill is flaky
    double videoLength = 15.0;            // a rewarded video
    double interstitialCloseDelay = 3.0;  // until the interstitial's close button appears
    double rewardedCloseDelay = 2.0;      // until the video's close (skip) button appears

    // Reads {"loadDelay": ..., ...}; fields left out keep their defaults.
    // Throws DataError naming the field.
    static AdSettings fromJson(const Json& section, const std::string& file);
};

}  // namespace gs
