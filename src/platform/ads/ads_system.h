#pragma once
#include <map>

#include "platform/ads/ad_overlay.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/core/engine_system.h"
#include "platform/input/input_system.h"

namespace gs {

class Assets;
class Log;
struct Screen;
struct Time;

// The advertising service's part in each frame. Its clock follows the game's
// real time, so adverts run on while the game is paused and headless runs
// repeat exactly. While a full-screen advert shows it takes every pointer and
// key before the game sees them, and covers the game's drawing.
//
// Scripted lines act on the advert that shows: {"t": T, "ad": "finish"},
// "skip", "fail" or "click".
class AdsSystem : public EngineSystem, public InputCapture {
public:
    // `input` may be null (no pointer or key reaches the adverts then).
    AdsSystem(AdSettings settings, AdFill fill, uint32_t seed, const Time& clock, const Screen& screen, InputSystem* input,
              Assets& assets);
    ~AdsSystem() override;

    const char* name() const override { return "ads"; }
    AdService& service() { return service_; }
    const SimulatedAdService& simulation() const { return service_; }

    // Step 1, after input: the clock moves, then the events raised so far reach their handlers.
    void processInput() override;
    bool scriptEvent(const Json& event) override;
    bool coversScreen() const override { return service_.showing() != SimulatedAdService::Showing::None; }
    void drawOverlay(Painter& painter) override;
    void inspect(OrderedJson& document) const override;

    bool capturePointer(int pointerId, PointerPhase phase, glm::vec2 windowPixels) override;
    bool captureKey(Key key, bool down) override;

private:
    void act(AdSpot spot);

    SimulatedAdService service_;
    AdOverlay overlay_;
    const Time& clock_;
    const Screen& screen_;
    InputSystem* input_;
    Log& log_;
    std::map<int, AdSpot> presses_;  // pointers pressed on an advert, and where
};

}  // namespace gs
