/*
 * Runs the pretend advert network as a small state machine driven by a clock that advance() moves.
 * initialise() puts each channel's slot into Loading, and advance() turns due slots Ready, ends
 * videos and notices the banner appearing. Only one full-screen advert shows at a time; showing_,
 * showingSince_ and videoEnded_ describe it, and the close, finish and fail calls clear them
 * through endShowing(). State changes happen at once, but what they raise waits in queued_ until
 * deliverEvents(), so the caller should advance first and deliver after.
 */
#include "platform/ads/simulated_ad_service.h"

#include <algorithm>

#include "platform/core/log.h"

namespace gs {

namespace {

// The channel's value is the index into both shown_ and handlers_, which hold three entries each,
// so a further channel needs both arrays enlarged.
size_t indexOf(AdChannel channel) { return static_cast<size_t>(channel); }

}  // namespace

SimulatedAdService::SimulatedAdService(AdSettings settings, AdFill fill, uint32_t seed, Log& log)
    : settings_(settings), fill_(fill), draws_(seed), log_(log) {}

void SimulatedAdService::note(const std::string& text) const {
    if (logging_) log_.info("ADS: {}", text);
}

void SimulatedAdService::initialise() {
    if (initialised_) {
        note("already initialised");
        return;
    }
    initialised_ = true;
    // An answer that was never given is logged as false, the same as a refusal.
    note(fmt::format("initialised (fill {}, consent {}, under age {}, do not sell {})", adFillName(fill_),
                     userConsent_.value_or(false), underAgeOfConsent_.value_or(false), doNotSell_.value_or(false)));
    for (AdChannel channel : {AdChannel::Banner, AdChannel::Interstitial, AdChannel::RewardedVideo}) startLoading(channel);
}

void SimulatedAdService::startLoading(AdChannel channel) {
    Slot& s = slot(channel);
    s.state = Slot::Loading;
    s.due = now_ + settings_.loadDelay;
}

void SimulatedAdService::finishLoad(AdChannel channel) {
    Slot& s = slot(channel);
    // A random number is drawn only for Flaky, once per attempt, so the other fills leave the
    // sequence untouched. Changing the order in which channels are tried changes which of them get
    // filled for a given seed.
    const bool filled = fill_ == AdFill::Ready || (fill_ == AdFill::Flaky && draws_.value() < settings_.fillRate);
    if (!filled) {
        // A real network answers "no fill"; the service asks again after the same delay.
        note(fmt::format("no {} to show; loading again", channelKey(channel)));
        // The wait counts from now, not from the missed due time: with a delay of 2, a load due at
        // 2 but tried at 5 is tried again at 7. One long step therefore makes one attempt per
        // channel.
        s.due = now_ + settings_.loadDelay;
        return;
    }
    s.state = Slot::Ready;
    note(fmt::format("{} loaded", channelKey(channel)));
    raise(channel, ad_event::loaded);
}

void SimulatedAdService::advance(double now) {
    // The clock never runs backwards; an earlier time leaves it where it is.
    now_ = std::max(now_, now);
    for (AdChannel channel : {AdChannel::Banner, AdChannel::Interstitial, AdChannel::RewardedVideo}) {
        const Slot& s = slot(channel);
        // The small margin lets a load finish on the intended step when adding up times has left
        // the clock a rounding error short.
        if (initialised_ && s.state == Slot::Loading && s.due <= now_ + 1e-9) finishLoad(channel);
    }
    // The advert stays up after its video ends, so videoEnded_ is what keeps finished from being
    // raised again on each later call.
    if (showing_ == Showing::Rewarded && !videoEnded_ && now_ - showingSince_ >= settings_.videoLength - 1e-9) {
        videoEnded_ = true;
        note("rewarded watched to its end");
        raise(AdChannel::RewardedVideo, ad_event::finished);
    }
    // Checked after the loads, so a wanted banner that fills in this call is also counted and
    // reported in it, with loaded queued before shown.
    const bool onScreen = bannerShown();
    if (onScreen && !bannerOnScreen_) {
        ++shown_[indexOf(AdChannel::Banner)];
        note(fmt::format("banner shown (alignment {})", bannerAlignment_));
        raise(AdChannel::Banner, ad_event::shown);
    }
    bannerOnScreen_ = onScreen;
}

void SimulatedAdService::setBannerAlignment(int alignmentBits) { bannerAlignment_ = alignmentBits; }

void SimulatedAdService::showBanner() {
    if (!initialised_) return;
    bannerWanted_ = true;
    // With the time unchanged this lets an already loaded banner count as shown at once. Asking
    // again while it is on screen adds nothing to the count.
    advance(now_);
}

void SimulatedAdService::hideBanner() {
    if (!initialised_) return;
    if (bannerWanted_) note("banner hidden");
    bannerWanted_ = false;
    // Cleared here rather than left to advance(), so hiding and showing between two steps counts
    // as a new appearance. The banner's slot stays Ready and needs no new load.
    bannerOnScreen_ = false;
}

bool SimulatedAdService::interstitialReady() const {
    // The next advert may finish loading under the one that shows, but it is not offered until
    // that one has gone.
    return initialised_ && interstitial_.state == Slot::Ready && showing_ == Showing::None;
}

bool SimulatedAdService::rewardedVideoReady() const {
    return initialised_ && rewarded_.state == Slot::Ready && showing_ == Showing::None;
}

void SimulatedAdService::showInterstitial() { showFullScreen(AdChannel::Interstitial); }
void SimulatedAdService::showRewardedVideo() { showFullScreen(AdChannel::RewardedVideo); }

void SimulatedAdService::showFullScreen(AdChannel channel) {
    // Before initialise() the request is dropped without an event; after it, a request that cannot
    // be met raises showFailed and changes nothing else.
    if (!initialised_) return;
    const bool ready = channel == AdChannel::Interstitial ? interstitialReady() : rewardedVideoReady();
    if (!ready) {
        const std::string error = showing_ != Showing::None ? "another advert is showing" : "no advert is loaded";
        note(fmt::format("cannot show the {}: {}", channelKey(channel), error));
        raise(channel, ad_event::showFailed, error);
        return;
    }
    showing_ = channel == AdChannel::Interstitial ? Showing::Interstitial : Showing::Rewarded;
    showingSince_ = now_;
    videoEnded_ = false;
    ++shown_[indexOf(channel)];
    startLoading(channel);  // the next one is on its way while this one shows
    note(fmt::format("{} shown", channelKey(channel)));
    raise(channel, ad_event::shown);
}

bool SimulatedAdService::closeButtonShown() const {
    switch (showing_) {
        case Showing::None: return false;
        case Showing::Interstitial: return showingSeconds() >= settings_.interstitialCloseDelay - 1e-9;
        // The end of the video brings the button even when the delay is longer: with a video of 15
        // seconds and a delay of 30, it appears at 15.
        case Showing::Rewarded: return videoEnded_ || showingSeconds() >= settings_.rewardedCloseDelay - 1e-9;
    }
    return false;
}

double SimulatedAdService::videoRemaining() const {
    if (showing_ != Showing::Rewarded) return 0.0;
    return std::max(0.0, settings_.videoLength - showingSeconds());
}

std::optional<AdChannel> SimulatedAdService::showingChannel() const {
    switch (showing_) {
        case Showing::Interstitial: return AdChannel::Interstitial;
        case Showing::Rewarded: return AdChannel::RewardedVideo;
        case Showing::None: break;
    }
    return std::nullopt;
}

void SimulatedAdService::endShowing() {
    showing_ = Showing::None;
    videoEnded_ = false;
}

void SimulatedAdService::closeShowing() {
    const auto channel = showingChannel();
    if (!channel) return;
    // A video watched to its end has already said so; its end card closes quietly.
    const bool quiet = showing_ == Showing::Rewarded && videoEnded_;
    // The channel and quiet must be worked out before this call, which resets the state they come
    // from.
    endShowing();
    note(fmt::format("{} closed", channelKey(*channel)));
    if (!quiet) raise(*channel, ad_event::closed);
}

// A rewarded video ends with finished alone, since setting videoEnded_ makes closeShowing() quiet,
// and one that advance() already ended raises nothing more. An interstitial is simply closed and
// raises closed.
void SimulatedAdService::finishShowing() {
    if (showing_ == Showing::Rewarded && !videoEnded_) {
        videoEnded_ = true;
        note("rewarded watched to its end");
        raise(AdChannel::RewardedVideo, ad_event::finished);
    }
    closeShowing();
}

// This failure comes after the advert went up, so its channel has already raised shown and the
// count in shown_ stays.
void SimulatedAdService::failShowing(const std::string& error) {
    const auto channel = showingChannel();
    if (!channel) return;
    endShowing();
    note(fmt::format("the {} failed: {}", channelKey(*channel), error));
    raise(*channel, ad_event::showFailed, error);
}

void SimulatedAdService::click() {
    // A full-screen advert takes the click even when a banner is up too. The click leaves the
    // advert open.
    const AdChannel channel = showingChannel().value_or(AdChannel::Banner);
    if (channel == AdChannel::Banner && !bannerShown()) return;
    note(fmt::format("{} clicked", channelKey(channel)));
    raise(channel, ad_event::clicked);
}

void SimulatedAdService::setHandler(AdChannel channel, Handler handler) { handlers_[indexOf(channel)] = std::move(handler); }

void SimulatedAdService::raise(AdChannel channel, int adEvent, std::string error) {
    queued_.push_back({now_, channel, adEvent, std::move(error)});
}

void SimulatedAdService::deliverEvents() {
    // A handler may make calls that raise further events; they wait for the next delivery.
    std::vector<AdEventRecord> due;
    // Emptying the queue first means a handler's new events go into queued_ and cannot disturb the
    // list being walked.
    due.swap(queued_);
    for (AdEventRecord& record : due) {
        // Recorded before the handler runs, and also when the channel has no handler. The handler
        // is looked up now, so one set after the event was raised still receives it.
        delivered_.push(record);
        if (const Handler& handler = handlers_[indexOf(record.channel)]) handler(record.event, record.error);
    }
}

}  // namespace gs
