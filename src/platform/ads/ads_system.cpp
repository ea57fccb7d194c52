/*
 * Ties the simulated advert service to the game's clock, input, drawing and scripts.
 * processInput() moves the service on and hands out its events, and the capture methods decide
 * whether a pointer or key belongs to an advert or goes on to the game. presses_ remembers where
 * each held pointer began, so that only a full press acts. Scripted lines drive the same service,
 * and inspect() writes its state out.
 */
#include "platform/ads/ads_system.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/data/assets.h"

namespace gs {

namespace {

// Null marks a choice that was never set, apart from an explicit false.
OrderedJson flag(std::optional<bool> value) { return value ? OrderedJson(*value) : OrderedJson(nullptr); }

}  // namespace

AdsSystem::AdsSystem(AdSettings settings, AdFill fill, uint32_t seed, const Time& clock, const Screen& screen,
                     InputSystem* input, Assets& assets)
    : service_(settings, fill, seed, assets.log()),
      overlay_(Font::defaultFont(assets)),
      clock_(clock),
      screen_(screen),
      input_(input),
      log_(assets.log()) {
    // There may be no input system, in which case no capture is set. The destructor takes the
    // capture back, so input does not keep a pointer to a destroyed object.
    if (input_) input_->setCapture(this);
}

AdsSystem::~AdsSystem() {
    if (input_) input_->setCapture(nullptr);
}

void AdsSystem::processInput() {
    // Time moves before delivery, so events that come due now can go out in the same call.
    service_.advance(clock_.unscaledTime);
    service_.deliverEvents();
}

// Returns true to keep the event from the game. A press acts on release, and only if it ends on
// the kind of spot where it began: down on Close and up on Advert does nothing.
bool AdsSystem::capturePointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels) {
    const auto held = presses_.find(pointerId);
    if (held != presses_.end()) {
        // A press that began on an advert stays with it until its release.
        if (phase == PointerPhase::Up) {
            // Copied out first, because erasing the entry makes `held` invalid.
            const AdSpot pressed = held->second;
            presses_.erase(held);
            // The spot is worked out again, since the advert may have changed or gone while the
            // pointer was down.
            if (AdOverlay::spotAt(windowPixels, {screen_.width, screen_.height}, service_) == pressed)
                act(pressed);
        }
        return true;
    }
    const AdSpot spot = AdOverlay::spotAt(windowPixels, {screen_.width, screen_.height}, service_);
    // Only a Down starts a press; a pointer merely moving over an advert is kept from the game but
    // not remembered.
    if (phase == PointerPhase::Down && spot != AdSpot::None) presses_[pointerId] = spot;
    // A full-screen advert hides the game, so nothing of the pointer reaches it.
    return spot != AdSpot::None || coversScreen();
}

void AdsSystem::act(AdSpot spot) {
    if (spot == AdSpot::Close && service_.closeButtonShown()) service_.closeShowing();
    if (spot == AdSpot::Advert) service_.click();
}

// Under a full-screen advert both the press and the release of every key are swallowed. A banner
// alone leaves the keys to the game.
bool AdsSystem::captureKey(Key key, bool down) {
    if (!coversScreen()) return false;
    // The back key closes an advert only where its close button shows, as on a phone.
    if (key == Key::Escape && down && service_.closeButtonShown()) service_.closeShowing();
    return true;
}

// True means the line is used up. That includes faulty "ad" lines, which are logged and go no
// further.
bool AdsSystem::scriptEvent(const Json& event) {
    if (!event.contains("ad")) {
        // A scripted UI click or text cannot reach a game that an advert hides.
        if (!coversScreen() || !(event.contains("click") || event.contains("text"))) return false;
        log_.info("ADS: a full-screen advert shows; the scripted line {} does not reach the game", event.dump());
        return true;
    }
    const std::string action = event["ad"].is_string() ? event["ad"].get<std::string>() : "";
    const bool known = action == "finish" || action == "skip" || action == "fail" || action == "click";
    if (!known) {
        log_.error("ADS: the scripted line {} needs \"ad\": finish, skip, fail or click", event.dump());
        return true;
    }
    // Handled before the full-screen test, because a click may also be meant for the banner.
    if (action == "click") {
        service_.click();
        return true;
    }
    if (!coversScreen()) {
        log_.warning("ADS: no full-screen advert shows for the scripted line {}", event.dump());
        return true;
    }
    // From here a full-screen advert is showing. "skip" closes it without asking for the close
    // button, unlike a press or the Escape key.
    if (action == "finish") service_.finishShowing();
    if (action == "skip") service_.closeShowing();
    if (action == "fail") service_.failShowing("the advert could not be played");
    return true;
}

void AdsSystem::drawOverlay(Painter& painter) { overlay_.draw(painter, service_); }

void AdsSystem::inspect(OrderedJson& document) const {
    const SimulatedAdService& s = service_;
    OrderedJson events = OrderedJson::array();
    // Times are rounded to six decimals, so 1.23456789 is written as 1.234568.
    for (const AdEventRecord& e : s.events())
        events.push_back({{"time", std::round(e.time * 1e6) / 1e6}, {"channel", channelKey(e.channel)}, {"event", e.event},
                          {"error", e.error}});
    const auto showing = s.showingChannel();
    document["ads"] = {
        {"fill", adFillName(s.fill())},
        {"initialised", s.initialised()},
        {"logging", s.logging()},
        {"consent", {{"userConsent", flag(s.userConsent())}, {"underAgeOfConsent", flag(s.underAgeOfConsent())}, {"doNotSell", flag(s.doNotSell())}}},
        {"banner", {{"shown", s.bannerShown()}, {"alignment", s.bannerAlignment()}}},
        {"showing", showing ? OrderedJson(channelKey(*showing)) : OrderedJson(nullptr)},
        {"shown", {{"banner", s.shownCounts()[0]}, {"interstitial", s.shownCounts()[1]}, {"rewarded", s.shownCounts()[2]}}},
        {"events", std::move(events)},
    };
    // The field appears only when events were dropped, so its absence means the list above is
    // whole.
    if (s.droppedEvents() > 0) document["ads"]["eventsDropped"] = s.droppedEvents();
}

}  // namespace gs
