#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/ads/ad_settings.h"
#include "platform/core/random.h"
#include "platform/core/recent_window.h"

namespace gs {

class Log;

// One event as the service raised it.
struct AdEventRecord {
    double time;  // the service's clock
    AdChannel channel;
    int event;
    std::string error;
};

// An advertising service that behaves like a real one without a network.
// After initialise() it loads a banner, an interstitial and a rewarded video;
// each is ready after the load delay (when the fill gives one) and loads again
// after it has been shown. Its clock is moved by advance(); events wait in a
// queue until deliverEvents() hands them to the channels' handlers, so no
// handler ever runs inside a call from the game.
class SimulatedAdService : public AdService {
public:
    enum class Showing { None, Interstitial, Rewarded };

    SimulatedAdService(AdSettings settings, AdFill fill, uint32_t seed, Log& log);

    void setUserConsent(bool consent) override { userConsent_ = consent; }
    void setUnderAgeOfConsent(bool underAge) override { underAgeOfConsent_ = underAge; }
    void setDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void setLogging(bool on) override { logging_ = on; }
    void initialise() override;

    void setBannerAlignment(int alignmentBits) override;
    void showBanner() override;
    void hideBanner() override;

    bool interstitialReady() const override;
    void showInterstitial() override;
    bool rewardedVideoReady() const override;
    void showRewardedVideo() override;

    void setHandler(AdChannel channel, Handler handler) override;

    // Moves the service's clock to `now` (real seconds): loads fill, close
    // buttons appear and videos reach their end.
    void advance(double now);
    // Sends the events raised so far to their handlers, in order.
    void deliverEvents();

    // What the person watching does to the full-screen advert that shows.
    // Closing a rewarded video before its end sends closed without finished.
    void closeShowing();
    // Plays a rewarded video to its end (finished) and closes the advert.
    void finishShowing();
    void failShowing(const std::string& error);
    // A click on the full-screen advert, or else on the banner when it shows.
    void click();

    // Readings for the overlay and --inspect.
    AdFill fill() const { return fill_; }
    const AdSettings& settings() const { return settings_; }
    bool initialised() const { return initialised_; }
    bool logging() const { return logging_; }
    std::optional<bool> userConsent() const { return userConsent_; }
    std::optional<bool> underAgeOfConsent() const { return underAgeOfConsent_; }
    std::optional<bool> doNotSell() const { return doNotSell_; }
    bool bannerShown() const { return initialised_ && bannerWanted_ && banner_.state == Slot::Ready; }
    int bannerAlignment() const { return bannerAlignment_; }
    Showing showing() const { return showing_; }
    // The channel of the full-screen advert that shows, if any.
    std::optional<AdChannel> showingChannel() const;
    double showingSeconds() const { return showing_ == Showing::None ? 0.0 : now_ - showingSince_; }
    bool closeButtonShown() const;
    bool videoEnded() const { return showing_ == Showing::Rewarded && videoEnded_; }
    double videoRemaining() const;
    // How many times each kind went on screen: banner, interstitial, rewarded.
    const std::array<int, 3>& shownCounts() const { return shown_; }
    // The events delivered so far: the most recent kKeptEvents, oldest first.
    static constexpr size_t kKeptEvents = 10000;
    const std::deque<AdEventRecord>& events() const { return delivered_.entries(); }
    size_t droppedEvents() const { return delivered_.dropped(); }

private:
    struct Slot {
        enum State { Idle, Loading, Ready } state = Idle;
        double due = 0.0;  // when a load ends
    };
    Slot& slot(AdChannel channel) { return channel == AdChannel::Banner ? banner_ : (channel == AdChannel::Interstitial ? interstitial_ : rewarded_); }
    void startLoading(AdChannel channel);
    void finishLoad(AdChannel channel);
    void showFullScreen(AdChannel channel);
    void endShowing();
    void raise(AdChannel channel, int adEvent, std::string error = {});
    void note(const std::string& text) const;

    AdSettings settings_;
    AdFill fill_;
    Random draws_;
    double now_ = 0.0;
    bool initialised_ = false;
    Log& log_;
    bool logging_ = false;
    std::optional<bool> userConsent_, underAgeOfConsent_, doNotSell_;
    Slot banner_, interstitial_, rewarded_;
    bool bannerWanted_ = false;
    bool bannerOnScreen_ = false;  // what the last advance saw, to count and report each appearance
    int bannerAlignment_ = ad_align::bottom | ad_align::centre;
    Showing showing_ = Showing::None;
    double showingSince_ = 0.0;
    bool videoEnded_ = false;
    std::array<int, 3> shown_{};
    std::array<Handler, 3> handlers_;
    std::vector<AdEventRecord> queued_;
    RecentWindow<AdEventRecord> delivered_{kKeptEvents};
};

}  // namespace gs
