// Headless pictures of the arcade scene's main moments are drawn, not blank.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "support/arcade_table.h"
#include "support/frame_pixels.h"
#include "support/temp_folder.h"

namespace {

using gs::test::ArcadeTable;

using Picture = gs::test::Frame;

size_t distinctColours(const Picture& p) {
    // The set keeps each pixel value once, so a picture of a single colour gives 1.
    return std::set<Uint32>(p.pixels.begin(), p.pixels.end()).size();
}

// Share of the pixels that differ between two pictures of the same size.
double changed(const Picture& a, const Picture& b) {
    size_t differing = 0;
    // Pixels of b are read at the indices of a, so the caller must make sure that both have the
    // same count and that it is not zero. Three differing pixels out of four give 0.75.
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

class ArcadePictures : public ::testing::Test {
protected:
    TempFolder dir;

    // The picture makes the full trip through a PNG file, so saving is tested as well as drawing.
    // The file lives in the fixture's folder under the given name, which must differ for each
    // picture of a test.
    Picture shoot(ArcadeTable& table, const std::string& name) {
        const std::filesystem::path file = dir / (name + ".png");
        EXPECT_TRUE(table.game().engine().saveScreenshot(file)) << name;
        return gs::test::readPng(file);
    }
};

// Enough pieces for one side sent to its target half, and the panel's delay.
void sendOver(ArcadeTable& table, bool opponents, float y) {
    table.placeAll(opponents, y);
    table.game().seconds(2.1);
}

TEST_F(ArcadePictures, SearchMatchWinAndLossAreDrawn) {
    ArcadeTable won({{"levelNum", 2}});
    // Two seconds is well inside the 8 s search; ten more bring the table to 12 s, about 4 s into
    // the match.
    won.game().seconds(2.0);
    const Picture search = shoot(won, "search");
    won.game().seconds(10.0);
    const Picture match = shoot(won, "match");
    sendOver(won, false, 0.3f);
    ASSERT_TRUE(won.shown("Canvas/WinPanel"));
    const Picture win = shoot(won, "win");

    // Winning has already ended the first table's match, so the loss needs a table of its own.
    ArcadeTable lost({{"levelNum", 2}});
    lost.game().seconds(10.0);
    sendOver(lost, true, -2.0f);
    ASSERT_TRUE(lost.shown("Canvas/LossPanel"));
    const Picture loss = shoot(lost, "loss");

    ASSERT_EQ(match.width, 720);
    ASSERT_EQ(match.height, 1280);
    for (const auto& [name, picture] : {std::pair{"search", &search}, {"match", &match}, {"win", &win}, {"loss", &loss}}) {
        SCOPED_TRACE(name);
        // Must stop the test on a mismatch, because the comparisons below index all pictures
        // alike.
        ASSERT_EQ(picture->pixels.size(), match.pixels.size());
        EXPECT_GT(distinctColours(*picture), 1000u) << "pictures, text and shading, not a blank frame";
    }
    EXPECT_GT(changed(search, match), 0.3) << "the search panel covers the table";
    EXPECT_GT(changed(win, match), 0.3) << "the win panel is up";
    EXPECT_GT(changed(loss, match), 0.3) << "the loss panel is up";
    // Of the 921,600 pixels in a 720 by 1280 picture, 5% is 46,080, so a different title alone may
    // not be enough to pass.
    EXPECT_GT(changed(win, loss), 0.05) << "the two panels differ";
}

}  // namespace
