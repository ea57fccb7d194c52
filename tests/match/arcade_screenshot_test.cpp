// Headless pictures of the arcade scene's main moments are drawn, not blank.
#include <filesystem>
#include <set>

#include <unistd.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/render/window_system.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;

// Takes screenshots of the search, the match and both end panels, reads them back as pixels and
// judges them by number of colours and by share of changed pixels. No reference images are
// involved: the pictures are compared with one another, so a changed look passes as long as the
// moments stay distinct. A picture that cannot be loaded comes back empty and fails the size
// checks.
struct Picture {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;  // ARGB8888
};

Picture read(const std::filesystem::path& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return picture;
    // One fixed format gives each pixel the same 32-bit layout whatever the file holds, so the
    // values can be compared directly.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    picture.width = s->w;
    picture.height = s->h;
    // Rows lie pitch bytes apart, which can be more than four times the width, so the index uses
    // the pitch to skip any padding.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) picture.pixels.push_back(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
    SDL_FreeSurface(s);
    return picture;
}

size_t distinctColours(const Picture& p) {
    return std::set<Uint32>(p.pixels.begin(), p.pixels.end()).size();
}

// Share of the pixels that differ between two pictures of the same size.
double changed(const Picture& a, const Picture& b) {
    // Both pictures must have the same number of pixels and must not be empty, as the second is
    // read at the first one's indices and the count is the divisor.
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

class ArcadePictures : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gapshot_arcade_shots_" + std::to_string(getpid()));
    ArcadePictures() { std::filesystem::create_directories(dir); }
    ~ArcadePictures() override { std::filesystem::remove_all(dir); }

    Picture shoot(ArcadeTable& table, const std::string& name) {
        const std::filesystem::path file = dir / (name + ".png");
        // A failed save is reported here, and the read that follows then gives an empty picture.
        EXPECT_TRUE(table.game().engine().saveScreenshot(file)) << name;
        return read(file);
    }
};

// Enough pieces for one side sent to its target half, and the panel's delay.
void sendOver(ArcadeTable& table, bool opponents, float y) {
    table.placeAll(opponents, y);
    table.game().seconds(2.1);
}

TEST_F(ArcadePictures, SearchMatchWinAndLossAreDrawn) {
    ArcadeTable won({{"levelNum", 2}});
    won.game().seconds(2.0);
    const Picture search = shoot(won, "search");
    // This makes 12 s in all, about four seconds after the search has closed.
    won.game().seconds(10.0);
    const Picture match = shoot(won, "match");
    sendOver(won, false, 0.3f);
    ASSERT_TRUE(won.shown("Canvas/WinPanel"));
    const Picture win = shoot(won, "win");

    ArcadeTable lost({{"levelNum", 2}});
    lost.game().seconds(10.0);
    sendOver(lost, true, -2.0f);
    ASSERT_TRUE(lost.shown("Canvas/LossPanel"));
    const Picture loss = shoot(lost, "loss");

    ASSERT_EQ(match.width, 720);
    ASSERT_EQ(match.height, 1280);
    for (const auto& [name, picture] : {std::pair{"search", &search}, {"match", &match}, {"win", &win}, {"loss", &loss}}) {
        SCOPED_TRACE(name);
        // Equal sizes have to be settled before changed() is called below.
        ASSERT_EQ(picture->pixels.size(), match.pixels.size());
        EXPECT_GT(distinctColours(*picture), 1000u) << "pictures, text and shading, not a blank frame";
    }
    EXPECT_GT(changed(search, match), 0.3) << "the search panel covers the table";
    EXPECT_GT(changed(win, match), 0.3) << "the win panel is up";
    EXPECT_GT(changed(loss, match), 0.3) << "the loss panel is up";
    EXPECT_GT(changed(win, loss), 0.05) << "the two panels differ";
}

}  // namespace
