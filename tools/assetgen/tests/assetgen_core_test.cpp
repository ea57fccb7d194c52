/*
 * Checks the core drawing and sound pieces through their public results, without touching the
 * disk. WAV bytes are read back at fixed header offsets, canvases are probed pixel by pixel, and
 * buffers and noise are compared with values worked out by hand or with a second instance. Each
 * test builds its own objects, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/canvas.h"
#include "core/noise.h"
#include "core/synth.h"
#include "core/wav.h"

namespace assetgen {
namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened to unsigned first, because shifting it as an int could reach the
    // sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

TEST(Wav, HeaderDescribesSixteenBitMonoPcm) {
    // One silent sample, both full-scale ends, and one beyond the range to exercise clipping.
    const std::vector<float> samples{0.0f, 1.0f, -1.0f, 2.0f};
    const auto bytes = encodeWav(samples);
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(read32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(read16(bytes, 20), 1);  // PCM
    EXPECT_EQ(read16(bytes, 22), 1);  // mono
    EXPECT_EQ(read32(bytes, 24), 22050u);
    EXPECT_EQ(read32(bytes, 28), 44100u);
    EXPECT_EQ(read16(bytes, 34), 16);
    EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
    EXPECT_EQ(read32(bytes, 40), 8u);
    // Full scale maps to +-32767 and out-of-range samples are clipped, not wrapped.
    EXPECT_EQ(static_cast<std::int16_t>(read16(bytes, 46)), 32767);
    // Samples start at byte 44 with two bytes each, so 46, 48 and 50 hold the second, third and
    // fourth.
    EXPECT_EQ(static_cast<std::int16_t>(read16(bytes, 48)), -32767);
    EXPECT_EQ(static_cast<std::int16_t>(read16(bytes, 50)), 32767);
}

TEST(Canvas, CircleCoverageMatchesItsAreaWithSoftEdges) {
    Canvas canvas(64, 64);
    canvas.fill(circle({32, 32}, 20), kWhite);
    float covered = 0;
    int partial = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float a = canvas.at(x, y).a;
            covered += a;
            if (a > 0.05f && a < 0.95f) ++partial;
        }
    // Summed alpha approximates the area, about 1256.6 pixels for radius 20; the tolerance allows
    // for the soft rim.
    EXPECT_NEAR(covered, kPi * 20 * 20, 4.0f);
    EXPECT_GT(partial, 40);  // the rim is anti-aliased, not stair-stepped
    EXPECT_FLOAT_EQ(canvas.at(32, 32).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.at(2, 2).a, 0.0f);
}

TEST(Canvas, TileSkippingKeepsSmallAndCombinedShapes) {
    // A dot far from any tile centre and the thin sliver left by a subtraction must still be drawn.
    Canvas canvas(32, 32);
    canvas.fill(circle({1, 1}, 1.5f), kWhite);
    // Leaves a ring 1.5 pixels wide, from x = 26.5 to 28 on the right, which pixel (27, 20) lies
    // within; the middle must stay empty.
    canvas.fill(subtract(circle({20, 20}, 8), circle({20, 20}, 6.5f)), kWhite);
    EXPECT_GT(canvas.at(0, 0).a, 0.9f);
    EXPECT_GT(canvas.at(27, 20).a, 0.9f);
    EXPECT_FLOAT_EQ(canvas.at(20, 20).a, 0.0f);
}

TEST(Canvas, AtopPaintsOnlyWhereThereIsAlready) {
    Canvas canvas(16, 16);
    // The blue box covers the left half, x from 0 to 8, and the red one the whole canvas. Red may
    // therefore appear at x = 2, while x = 12 must stay transparent.
    canvas.fill(roundedRect({4, 8}, {4, 8}, 0), hex(0x0000ff));
    canvas.fill(roundedRect({8, 8}, {8, 8}, 0), hex(0xff0000), {.blend = Blend::Atop});
    EXPECT_FLOAT_EQ(canvas.at(2, 8).r, 1.0f);
    EXPECT_FLOAT_EQ(canvas.at(12, 8).a, 0.0f);
}

TEST(SoundBuffer, LoopingBufferWrapsTailsToItsStart) {
    SoundBuffer loop(10.0f / kSampleRate, true), once(10.0f / kSampleRate);
    // Index 12 is two past the end of ten samples, so it lands on 2 when looping and is dropped
    // otherwise.
    loop.add(12, 0.5f);
    once.add(12, 0.5f);
    EXPECT_FLOAT_EQ(loop.samples()[2], 0.5f);
    for (float s : once.samples()) EXPECT_FLOAT_EQ(s, 0.0f);
}

TEST(ValueNoise, IsDeterministicAndRepeatsAlongItsPeriod) {
    // Two separate instances with equal arguments show that the result comes from the seed and
    // period, not from earlier calls.
    const ValueNoise a(5, 8), b(5, 8);
    for (float x = 0.3f; x < 8; x += 1.7f) {
        EXPECT_FLOAT_EQ(a.fractal({x, 2.5f}, 3), b.fractal({x, 2.5f}, 3));
        // The shift of 8 is one full period. The comparison needs a tolerance because x + 8 rounds
        // differently as a float.
        EXPECT_NEAR(a.fractal({x, 2.5f}, 3), a.fractal({x + 8, 2.5f}, 3), 1e-5f);
    }
}

}  // namespace
}  // namespace assetgen
