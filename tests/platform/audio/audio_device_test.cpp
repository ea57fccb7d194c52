/*
 * Checks how the mixer device behaves when no audio driver can be opened and when an open device
 * is removed while the game runs. A scoped guard picks the SDL driver through the environment, so
 * it must be built before the device is opened. Both tests then count the log's audio warnings and
 * expect exactly one.
 */
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer_device.h"
#include "platform/core/log.h"
#include "support/test_game.h"

namespace {

// The driver SDL is told to use, restored afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // An empty old_ stands for a variable that was not set, so it is removed again.
        if (old_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }

private:
    std::string old_;
};

int audioWarnings(const gs::Log& log) {
    int warnings = 0;
    // rfind with position 0 matches at the start of the text alone, and each matching line adds 1.
    for (const auto& line : log.lines()) warnings += line.level == gs::Log::Level::Warning && line.text.rfind("AUDIO:", 0) == 0;
    return warnings;
}

TEST(AudioDevice, NoDeviceMeansSilenceAndOneWarning) {
    const AudioDriver missing("no-such-driver");
    gs::Log log;
    EXPECT_EQ(gs::openMixerDevice(log), nullptr);
    EXPECT_EQ(audioWarnings(log), 1);
}

TEST(AudioDevice, ALostDeviceFallsSilentWithOneWarning) {
    const AudioDriver dummy("dummy");
    gs::test::TestGame game;
    gs::Log& log = game.log();
    auto device = gs::openMixerDevice(log);
    ASSERT_NE(device, nullptr);
    const gs::AudioClip wheel = gs::AudioClip::load(game.assets(), "sounds/wheel.wav");
    const int channel = device->play(wheel, 0.5f, true);
    EXPECT_GE(channel, 0);
    EXPECT_TRUE(device->playing(channel));
    device->stop(channel);
    EXPECT_FALSE(device->playing(channel));

    // Drops what opening and playing logged, so that the count below covers the removal alone.
    log.clearLines();
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    SDL_PushEvent(&removed);
    EXPECT_EQ(device->play(wheel, 1.0f, false), -1);
    EXPECT_EQ(device->play(wheel, 1.0f, false), -1);
    EXPECT_EQ(audioWarnings(log), 1);
}

}  // namespace
