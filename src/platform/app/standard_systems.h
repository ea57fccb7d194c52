#pragma once

namespace gs {

class Engine;

// Adds the engine's services to a new engine, in frame order: window and its
// events, input, physics, drawing, audio. Headless runs get the headless
// variants (off-screen drawing, recording audio).
void installStandardSystems(Engine& engine);

}  // namespace gs
