/*
 * Gives channels and event values their fixed texts.
 */
#include "platform/ads/ad_service.h"

namespace gs {

namespace {
struct ChannelNames {
    const char* name;
    const char* key;
};
// Rows stand in the order of AdChannel, whose value is the index.
constexpr ChannelNames kChannels[] = {{"Banner", "banner"}, {"Interstitial", "interstitial"}, {"RewardedVideo", "rewarded"}};
}  // namespace

const char* channelName(AdChannel channel) { return kChannels[static_cast<int>(channel)].name; }
const char* channelKey(AdChannel channel) { return kChannels[static_cast<int>(channel)].key; }

const char* adEventName(int adEvent) {
    // Placed by event value, so closed (0) comes first and showFailed (5) last.
    static constexpr const char* names[] = {"closed", "finished", "clicked", "loaded", "shown", "show failed"};
    return adEvent >= 0 && adEvent <= ad_event::showFailed ? names[adEvent] : "unknown";
}

}  // namespace gs
