/*
 * Checks that a PNG's size is known, and judged against the caps, before memory goes to its
 * pixels, and that a picture can then be decoded in slices. Raw bytes go straight to
 * pictureSizeOf; files in a temporary folder go through Sprite::load, where the caps held by the
 * assets apply. PictureSlices is driven by calling advance until it returns true, and its problem
 * and surface are read after that. The fixtures are pngClaiming, a header that may claim sizes its
 * data does not back, and pngPicture, whose pixels pngPictureAt predicts.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <fstream>

#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/render/picture_header.h"
#include "platform/render/picture_slices.h"
#include "platform/render/sprite.h"
#include "support/picture_fixture.h"
#include "support/temp_folder.h"

namespace gs::test {
namespace {

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PictureHeader, TellsTheSizeOrWhyNotFromTheFirstBytesAlone) {
    const std::string puck = fileBytes(defaultAssetsRoot() / "sprites/pucks/puck_00.png");
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;  // 0: refused with `problem`
        const char* problem;
    };
    // In a PNG the width sits in bytes 16 to 19 and the height in 20 to 23, so the 20-byte cut
    // keeps the width and loses the height. PNG allows sides up to 2147483647; 0x80000000 is one
    // more, and would turn negative in a 32-bit int.
    const Case cases[] = {
        {"a shipped picture", puck, 128, 128, ""},
        {"a bomb's header", pngClaiming(60000, 60000), 60000, 60000, ""},
        {"a GIF", "GIF89a\x10\x00\x10\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 0, 0,
         "it is not a PNG picture"},
        {"cut in its header", puck.substr(0, 20), 0, 0, "its header is damaged"},
        {"no pixels", pngClaiming(0, 16), 0, 0, "its header claims 0x16 pixels"},
        {"past PNG's largest side", pngClaiming(0x80000000u, 1), 0, 0, "its header claims 2147483648x1 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        const std::optional<PictureSize> size = pictureSizeOf(c.bytes, problem);
        EXPECT_EQ(problem, c.problem);
        // A refusal reads as 0 here, so the same two checks serve accepted and refused rows.
        EXPECT_EQ(size ? size->width : 0, c.width);
        EXPECT_EQ(size ? size->height : 0, c.height);
    }
}

TEST(PictureHeader, ASpriteBeyondTheCapsIsRefusedBeforeItsPixelsAreDecoded) {
    TempFolder folder;
    // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before a load reads them.
    std::ofstream(folder / "bomb.png", std::ios::binary) << pngClaiming(60000, 60000);
    std::ofstream(folder / "wide.png", std::ios::binary) << pngClaiming(5000, 10);
    std::ofstream(folder / "text.png", std::ios::binary) << "not a picture";
    World world;
    Assets& assets = assetsOf(world);
    assets.setRoot(folder.path());
    struct Case {
        const char* path;
        const char* error;
    };
    // One side over the cap is enough: wide.png has 50000 pixels in total, far fewer than
    // 4096x4096, but its 5000 columns exceed 4096. The messages carry the path as it was passed to
    // load, without the root folder.
    const Case cases[] = {
        {"bomb.png", "cannot load the picture 'bomb.png': it is 60000x60000 pixels, more than the 4096x4096 allowed"},
        {"wide.png", "cannot load the picture 'wide.png': it is 5000x10 pixels, more than the 4096x4096 allowed"},
        {"text.png", "cannot load the picture 'text.png': it is not a PNG picture"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Sprite::load(assets, c.path, &error));
        EXPECT_EQ(error, c.error);
    }
    // The caps are a setting: raised, the wide strip gets to its decoder, which finds its data too short.
    assets.setPictureLimits({8192, 8192});
    std::string error;
    // With 5000 now under 8192 the reason comes from the decoder, so its wording is left open; the
    // last check rules out the cap's own message.
    EXPECT_FALSE(Sprite::load(assets, "wide.png", &error));
    EXPECT_TRUE(error.starts_with("cannot load the picture 'wide.png': ")) << error;
    EXPECT_EQ(error.find("pixels, more than"), std::string::npos) << error;
}

TEST(PictureHeader, TheCapsSettingNamesItsBadField) {
    EXPECT_EQ(PictureLimits::fromJson(Json::parse(R"({"maxWidth": 100})"), "settings.json").maxWidth, 100);
    // An absent setting gives the default cap of 4096. The bad values below are a zero, a
    // fraction, an unknown key and a value that is no object.
    EXPECT_EQ(PictureLimits::fromJson(Json(), "settings.json").maxHeight, 4096);
    for (const char* bad : {R"({"maxWidth": 0})", R"({"maxHeight": 1.5})", R"({"maxSide": 10})", "[]"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(PictureLimits::fromJson(Json::parse(bad), "settings.json"), DataError);
    }
}

// Each call past its deadline decodes one slice of rows: a picture spreads over frames.
TEST(PictureSlices, DecodeAPictureASliceAtATimeToTheSamePixels) {
    TempFolder folder;
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "plain");
        const int width = 37, height = 256;
        const auto file = folder / (interlaced ? "laced.png" : "plain.png");
        std::ofstream(file, std::ios::binary) << pngPicture(width, height, interlaced);
        PictureSlices slices(file.string(), PictureLimits{});
        // The clock's epoch is long past, so each call stops after one slice. The call that
        // returns true is not counted: 256 rows at 16 a slice take 16 calls, of which 15 are
        // counted.
        int calls = 0;
        while (!slices.advance(PictureSlices::Clock::time_point{})) ++calls;
        EXPECT_GE(calls, height / 16 - 1);
        EXPECT_EQ(slices.problem(), "");
        // take hands the surface over to the caller, which must free it.
        SDL_Surface* picture = slices.take();
        ASSERT_TRUE(picture);
        int wrong = 0;
        // The pitch is a row's length in bytes, padding included, so dividing by 4 turns it into
        // 32-bit pixels. Mismatches are counted, so a bad decode reports one failure rather than
        // up to 9472 of them.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                wrong += static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] != pngPictureAt(x, y, width, height);
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(picture);
    }
}

TEST(PictureSlices, ADamagedOrOversizedPictureIsAProblemNotACrash) {
    TempFolder folder;
    const std::string whole = pngPicture(64, 64);
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;  // how it starts
    };
    // An empty prefix matches whatever the decoder says; for that row the check that the problem
    // is not empty does the work.
    const Case cases[] = {
        {"cut in its pixels", whole.substr(0, whole.size() / 2), "Read Error"},
        {"pixels far shorter than its header says", pngClaiming(64, 64), ""},
        {"a bomb", pngClaiming(60000, 60000), "it is 60000x60000 pixels, more than the 4096x4096 allowed"},
        {"not a picture", "hello", "it is not a PNG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(folder / "p.png", std::ios::binary | std::ios::trunc) << c.bytes;
        PictureSlices slices((folder / "p.png").string(), PictureLimits{});
        // The deadline a second ahead lets one call do many slices. advance must return true on
        // failure as well, or this loop would not end.
        while (!slices.advance(PictureSlices::Clock::now() + std::chrono::seconds(1))) {
        }
        EXPECT_FALSE(slices.problem().empty());
        EXPECT_TRUE(slices.problem().starts_with(c.problem)) << slices.problem();
        EXPECT_EQ(slices.take(), nullptr);
    }
}

}  // namespace
}  // namespace gs::test
