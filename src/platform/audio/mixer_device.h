#pragma once
#include <memory>

#include "platform/audio/audio_system.h"

namespace gs {

class Log;

// The SDL2_mixer output; nullptr (with one warning) when there is no audio device.
std::unique_ptr<AudioDevice> openMixerDevice(Log& log);

}  // namespace gs
