#pragma once
#include <memory>

#include "platform/audio/audio_system.h"

namespace gs {

class Log;

// The SDL2_mixer output. Without an audio device (one warning) a silent
// device, or nullptr when SDL's audio cannot even start.
std::unique_ptr<AudioDevice> openMixerDevice(Log& log);

}  // namespace gs
