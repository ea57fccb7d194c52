#pragma once
#include <functional>
#include <string>

namespace gs {

// The three kinds of advert, each with its own event channel.
enum class AdChannel { Banner, Interstitial, RewardedVideo };

// Event values as every channel reports them.
namespace ad_event {
inline constexpr int closed = 0;
inline constexpr int finished = 1;  // a rewarded video was watched to its end
inline constexpr int clicked = 2;
inline constexpr int loaded = 3;
inline constexpr int shown = 4;
inline constexpr int showFailed = 5;  // comes with an error text
}  // namespace ad_event

// Banner alignment bits.
namespace ad_align {
inline constexpr int left = 1;
inline constexpr int centre = 2;
inline constexpr int right = 4;
inline constexpr int top = 8;
inline constexpr int middle = 16;
inline constexpr int bottom = 32;
}  // namespace ad_align

// The advertising service as the game calls it. Before initialise() the
// readiness queries answer false and show and hide requests do nothing.
// Handlers are called on the game's main thread, one event at a time.
class AdService {
public:
    using Handler = std::function<void(int adEvent, const std::string& error)>;

    virtual ~AdService() = default;

    virtual void setUserConsent(bool consent) = 0;
    virtual void setUnderAgeOfConsent(bool underAge) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void setLogging(bool on) = 0;
    virtual void initialise() = 0;

    virtual void setBannerAlignment(int alignmentBits) = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;

    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual bool rewardedVideoReady() const = 0;
    virtual void showRewardedVideo() = 0;

    // One handler per channel; a new one replaces the old.
    virtual void setHandler(AdChannel channel, Handler handler) = 0;
};

// "Banner", "Interstitial", "RewardedVideo".
const char* channelName(AdChannel channel);
// "banner", "interstitial", "rewarded": the service's log lines and --inspect.
const char* channelKey(AdChannel channel);
// "closed", "finished", ... ; "unknown" for a value outside 0 to 5.
const char* adEventName(int adEvent);

}  // namespace gs
