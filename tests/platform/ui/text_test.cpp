#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/ui/text.h"
#include "platform/ui/text_cache.h"
#include "support/frame_pixels.h"
#include "support/ui_fixture.h"

namespace {

using namespace gs::test;

TEST(TextCache, RendersAStringOnceAndReusesItWhateverItsColour) {
    TestGame game;
    game.loadJson(canvasScene(uiObject("Label", R"("sizeDelta":[400,80])", R"({"type":"Text","text":"Score 3","color":[1,1,1,1]})")));
    gs::textCacheOf(game.world()).clear();
    // Only differences from this count are checked, so renderings made before it do not matter.
    const long before = gs::textCacheOf(game.world()).renders();
    renderFrame(game);
    renderFrame(game);
    EXPECT_EQ(gs::textCacheOf(game.world()).renders(), before + 1);
    auto& label = game.component<gs::Text>("Canvas/Label");
    label.color = {1, 0, 0, 1};
    renderFrame(game);
    EXPECT_EQ(gs::textCacheOf(game.world()).renders(), before + 1) << "colour is a tint, not a new rendering";
    // Each change gets its own frame. Made together, the three would show up as a single new
    // string: 1 + 3 gives the 4 below.
    label.text = "Score 4";
    renderFrame(game);
    label.bold = true;
    renderFrame(game);
    label.fontSize = 40;
    renderFrame(game);
    EXPECT_EQ(gs::textCacheOf(game.world()).renders(), before + 4) << "new text, style and size each render once";
}

// DejaVu Sans has no emoji: they come from the system's colour emoji face, at the text's height.
TEST(TextCache, CharactersTheFontLacksAreDrawnInTheEmojiFace) {
    if (!std::filesystem::exists(GAPSHOT_EMOJI_FONT)) GTEST_SKIP() << "no emoji face: tools/setup.sh installs it";
    TestGame game;
    gs::Font font = gs::Font::defaultFont(game.assets());
    gs::TextCache cache;
    auto colours = [&](const std::string& text) {
        const gs::Sprite drawn = cache.get(*font.asset(), gs::TextCache::Key{font.asset(), 32, false, 0, 0, text});
        SDL_Surface* s = drawn ? drawn.asset()->surface : nullptr;
        int coloured = 0;
        for (int y = 0; s && y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
                const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255, a = (p >> 24) & 255;
                coloured += a > 128 && std::max({r, g, b}) - std::min({r, g, b}) > 60;
            }
        return std::pair(coloured, s ? s->h : 0);
    };
    const auto [plain, plainHeight] = colours("Zoe");
    const auto [emoji, emojiHeight] = colours("Zo\u2728 \U0001F44D\U0001F3FD\U0001F1EB\U0001F1F7");
    EXPECT_EQ(plain, 0) << "text is drawn white, to be tinted";
    EXPECT_GT(emoji, 50) << "the emoji are in colour, not empty boxes";
    EXPECT_EQ(emojiHeight, plainHeight) << "scaled to the line";
}

// Bold text takes the face's own bold file where it has one: thickened
// regular glyphs run small details together (the dots of an ä).
TEST(TextCache, BoldTextTakesTheFacesOwnBoldWhereItHasOne) {
    TestGame game;
    const std::string word = "Zufällig";
    gs::FontAsset& regular = *gs::Font::defaultFont(game.assets()).asset();
    gs::FontAsset& boldFile = *gs::Font::load(game.assets(), "DejaVuSans-Bold.ttf").asset();
    EXPECT_EQ(gs::TextCache::lineWidth(regular, 40, true, word), gs::TextCache::lineWidth(boldFile, 40, false, word));
    EXPECT_EQ(boldFile.boldFace, nullptr) << "no DejaVuSans-Bold-Bold.ttf: its bold text is thickened";
}

TEST(TextCache, DropsTheLeastRecentlyUsedBeyondItsCapacity) {
    gs::TextCache cache(2);
    TestGame game;
    gs::Font font = gs::Font::defaultFont(game.assets());
    // The keys differ in their text alone, so nothing else can separate two entries.
    auto key = [&](const char* text) { return gs::TextCache::Key{font.asset(), 20, false, 200, 0, text}; };
    cache.get(*font.asset(), key("a"));
    cache.get(*font.asset(), key("b"));
    cache.get(*font.asset(), key("a"));  // a is now the most recent
    cache.get(*font.asset(), key("c"));  // b goes
    EXPECT_EQ(cache.size(), 2u);
    // Three misses, for a, b and c; the second request for a was a hit.
    EXPECT_EQ(cache.renders(), 3);
    // The order matters: a is now the older entry, so asking for b first would push it out and
    // this check would render again.
    cache.get(*font.asset(), key("a"));
    EXPECT_EQ(cache.renders(), 3);
    cache.get(*font.asset(), key("b"));
    EXPECT_EQ(cache.renders(), 4);
}

// Where the ink lands in a 600 x 300 box at the centre of the screen (60 .. 660, 490 .. 790).
TEST(Text, AlignmentPlacesTheStringInItsRectangle) {
    // A quarter is 150 px across and 75 px down, which gives the limits 210 and 510 for x, and 565
    // and 715 for y. The centred string must stay clear of all four strips.
    struct Case {
        const char* alignment;
        bool left, right, top, bottom;  // ink in the outer quarter of each side
    };
    const Case cases[] = {
        {"upperLeft", true, false, true, false},
        {"middleCenter", false, false, false, false},
        {"lowerRight", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        TestGame game;
        game.loadJson(canvasScene(uiObject("Label", R"("sizeDelta":[600,300])",
                                           R"({"type":"Text","text":"WWW","fontSize":60,"alignment":")" + std::string(c.alignment) + "\"}")));
        const Frame f = renderFrame(game);
        bool left = false, right = false, top = false, bottom = false;
        for (int y = 490; y < 790; y += 2)
            for (int x = 60; x < 660; x += 2) {
                // Pixels with red below one half count as background; the loops look at every
                // second pixel each way.
                if (f.at(x, y).r < 0.5f) continue;
                left = left || x < 210;
                right = right || x >= 510;
                top = top || y < 565;
                bottom = bottom || y >= 715;
            }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
    }
}

// A name too long for a one-line box is drawn smaller instead of wrapping
// out of it: no ink beyond the 300 x 50 box at the screen's centre, but for
// the few pixels of a line's gap.
TEST(Text, AReadingTooBigForItsBoxShrinksToFit) {
    for (const char* words : {"Maximilian Alexander Fitzgerald", "Supercalifragilistic"}) {
        SCOPED_TRACE(words);
        TestGame game;
        game.loadJson(canvasScene(uiObject("Label", R"("sizeDelta":[300,50])",
                                           R"({"type":"Text","text":")" + std::string(words) + R"(","fontSize":44,"alignment":"middleCenter"})")));
        const Frame f = renderFrame(game);
        int inside = 0, outside = 0;
        for (int y = 540; y < 740; ++y)
            for (int x = 0; x < 720; ++x) {
                if (f.at(x, y).r < 0.5f) continue;
                (x >= 210 && x < 510 && y >= 607 && y < 673 ? inside : outside) += 1;
            }
        EXPECT_GT(inside, 100);
        EXPECT_EQ(outside, 0);
    }
}

// The height of the white ink inside `area` ([x, y, w, h], pixels), 0 for none.
int inkHeight(const Frame& f, glm::ivec4 area) {
    int top = area.y + area.w, bottom = area.y - 1;
    for (int y = area.y; y < area.y + area.w; ++y)
        for (int x = area.x; x < area.x + area.z; ++x)
            if (f.at(x, y).r >= 0.5f) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return std::max(0, bottom - top + 1);
}

// Wrapping would break a word wider than its box over two lines of a box
// tall enough for them ("Continu" / "e"); the word shrinks to one line instead.
TEST(Text, AWordWiderThanItsBoxShrinksRatherThanBreaks) {
    TestGame game;
    game.loadJson(canvasScene(uiObject("Label", R"("sizeDelta":[200,200])",
                                       R"({"type":"Text","text":"Supercalifragilistic","fontSize":44,"alignment":"middleCenter"})")));
    const Frame f = renderFrame(game);
    const int height = inkHeight(f, {260, 540, 200, 200});
    ASSERT_GT(height, 0) << "the word is drawn";
    EXPECT_LE(height, 44) << "one line, not two";
}

// A box too short for two lines would take a wrapped reading to its edges
// ("17 Pucks zum" / "Sammeln!" in a badge); the reading shrinks onto one line.
TEST(Text, AReadingInABoxOneLineTallStaysOnOneLine) {
    TestGame game;
    game.loadJson(canvasScene(uiObject("Label", R"("sizeDelta":[250,46])",
                                       R"({"type":"Text","text":"17 Pucks zum Sammeln!","fontSize":21,"alignment":"middleCenter"})")));
    const Frame f = renderFrame(game);
    const int height = inkHeight(f, {230, 600, 260, 80});
    ASSERT_GT(height, 0) << "the reading is drawn";
    EXPECT_LE(height, 24) << "one line, not two";
}

}  // namespace
