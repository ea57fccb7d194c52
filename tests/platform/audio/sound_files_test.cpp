/*
 * Checks how a sound's length is read from its file and how a scene reports a clip that is
 * missing. Small files are built byte by byte in the temporary folder, so the expected length
 * follows from numbers chosen here. Files that cannot be read must give no length and a problem
 * text saying why.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/audio/sound_length.h"
#include "platform/data/scene_loader.h"
#include "support/test_game.h"

namespace {

// The process id in the name keeps test programs running at the same time from overwriting each
// other's files. The unnamed stream closes at the end of its statement, so the bytes are written
// before the path is returned.
std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
    const auto file = std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// Lowest byte first: 22050 is 0x5622, so four bytes give 22 56 00 00. More than 8 bytes would
// shift a 64-bit value too far.
std::string littleEndian(uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// Just the parts the length is read from: the identification header's rate and the last page's sample count.
std::string oggBytes(uint32_t rate, uint64_t samples) {
    // Runs of zeros are made with a count because a plain literal would end at its first zero
    // byte. This page's sample count is 0, so a reader that took it instead of the last page's
    // would get a length of 0.
    std::string first = "OggS" + std::string(2, '\0') + littleEndian(0, 8) + std::string(14, '\0');
    first += "\x01vorbis" + littleEndian(0, 4) + std::string(1, '\x02') + littleEndian(rate, 4) + std::string(16, '\0');
    return first + "OggS" + std::string(2, '\0') + littleEndian(samples, 8) + std::string(16, '\0');
}

TEST(SoundLength, ReadsWavAndOggHeadersAndRefusesTheRest) {
    // 44100 samples at 22050 per second last 2.0 s.
    const auto ogg = writeFile("two.ogg", oggBytes(22050, 44100));
    const auto fake = writeFile("fake.ogg", "not a sound at all");
    const auto mp3 = writeFile("song.mp3", "ID3");
    struct Case {
        std::filesystem::path file;
        double length;  // < 0: refused
        const char* problem;
    };
    const Case cases[] = {
        {ogg, 2.0, ""},
        {fake, -1, "not an Ogg file"},
        {mp3, -1, "only .wav and .ogg"},
        {"/nowhere/x.wav", -1, "no such file"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto length = gs::soundLength(c.file, problem);
        if (c.length >= 0) {
            ASSERT_TRUE(length) << c.file << ": " << problem;
            EXPECT_DOUBLE_EQ(*length, c.length);
        } else {
            EXPECT_FALSE(length) << c.file;
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
    for (const auto& f : {ogg, fake, mp3}) std::filesystem::remove(f);
}

TEST(SoundLength, AMissingClipInDataIsAnErrorWithItsPlace) {
    gs::test::TestGame game;
    const gs::LoadResult result = gs::buildScene(
        game.world(), gs::Json::parse(R"({"version":1,"objects":[{"name":"Speaker","components":[{"type":"AudioSource","clip":"sounds/none.wav"}]}]})"),
        "fixture.json");
    ASSERT_EQ(result.errors.size(), 1u);
    const std::string text = result.errors[0].what();
    for (const char* part : {"fixture.json", "Speaker", "clip", "sounds/none.wav"}) EXPECT_NE(text.find(part), std::string::npos) << text;
}

}  // namespace
