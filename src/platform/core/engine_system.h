#pragma once
#include "platform/core/json.h"

namespace gs {

class Painter;

// A service with a part in every frame (input, physics, drawing, audio, ads).
// The engine calls the hooks in the frame order of platform/app/frame.h.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual const char* name() const = 0;
    // Step 1: window events and scripted input become pointer, key and text events.
    virtual void processInput() {}
    // Step 2: one fixed physics step, with its contact and trigger events.
    virtual void physicsStep(float seconds) {}
    // Step 5, after late updates: mirror state that components changed this frame.
    virtual void endFrame() {}
    // Step 7, after the world and UI passes the engine draws: what is shown over the game (adverts).
    virtual void drawOverlay(Painter& painter) {}
    // True while the overlay hides the whole game, which is then not drawn.
    virtual bool coversScreen() const { return false; }
    // Called after a scene has replaced the previous one.
    virtual void sceneLoaded() {}
    // A scripted input line ({"t":..., ...}); returns true when this system handled it.
    virtual bool scriptEvent(const Json& event) { return false; }
    // Adds this system's part to the --inspect document ("sounds", "links", ...).
    virtual void inspect(OrderedJson& document) const {}
};

}  // namespace gs
