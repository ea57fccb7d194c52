// The paged scroller on a fixture of five pages 300 wide, dragged through the ordinary pointer path.
#include <gtest/gtest.h>

#include "menu/scroll_snap_rect.h"
#include "menu/ui_scroller_adjustment.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

// Builds the scene text with five pages and as many dots as asked for. The comma goes in front of
// every element but the first, so the lists stay valid JSON for any count, zero included.
std::string pagesFixture(int markers) {
    std::string pages, dots;
    for (int i = 0; i < 5; ++i) pages += std::string(i ? "," : "") + R"({"name":"Page)" + std::to_string(i) +
                                          R"(","components":[{"type":"RectTransform","sizeDelta":[300,200]}]})";
    for (int i = 0; i < markers; ++i)
        dots += std::string(i ? "," : "") + R"({"name":"Dot","components":[{"type":"RectTransform"},{"type":"Image"}]})";
    // A value such as "#pages" points to the object with that id. The content starts with no width
    // of its own, which leaves the scroller to size it, and inertia is off so that nothing but the
    // drag and the snap moves it.
    return R"({"version":1,"objects":[
      {"name":"EventSystem","components":[{"type":"EventSystem","pixelDragThreshold":5}]},
      {"name":"Canvas","components":[{"type":"Canvas"},{"type":"RectTransform","sizeDelta":[720,1280]}],"children":[
        {"id":"view","name":"View","components":[{"type":"RectTransform","sizeDelta":[300,200]},{"type":"Image"},
          {"type":"ScrollRect","content":"#pages","vertical":false,"inertia":false},
          {"type":"ScrollSnapRect","nextButton":"#next","unselectedPage":"sprites/ui/dot_off.png","selectedPage":"sprites/ui/dot_on.png",
           "pageSelectionIcons":"#dots"}],
         "children":[{"id":"pages","name":"Pages","components":[{"type":"RectTransform","anchorMin":[0.5,0],"anchorMax":[0.5,1],"sizeDelta":[0,0]}],
           "children":[)" + pages + R"(]}]},
        {"id":"next","name":"Next","components":[{"type":"RectTransform","anchoredPosition":[0,-400]},{"type":"Image"},{"type":"Button"}]},
        {"id":"dots","name":"Dots","components":[{"type":"RectTransform","anchoredPosition":[0,-300]}],"children":[)" + dots + R"(]}]}]})";
}

// The marker count is a constructor argument with a default, so plain tests get one dot per page
// and a derived fixture can ask for another number.
class PagedScroller : public ::testing::Test {
protected:
    explicit PagedScroller(int markers = 5) {
        game.loadJson(pagesFixture(markers));
        game.frames(1);
    }
    ScrollSnapRect& snap() { return game.component<ScrollSnapRect>("Canvas/View"); }
    // With page i at rest this is 600 - 300 * i, from 600 on the first page to -600 on the last.
    float contentX() { return game.component<gs::RectTransform>("Canvas/View/Pages").anchoredPosition.x; }
    // Drags across the view by `units` (negative: towards the following pages) in `frames` equal steps, then lets go and waits.
    void swipe(float units, int frames) {
        // The middle of the 720 by 1280 canvas, where the view lies.
        glm::vec2 at(360, 640);
        game.input().injectPointer(0, gs::PointerPhase::Down, at);
        game.frames(1);
        // The first step starts the drag; the swipe is measured from there.
        const float step = units / static_cast<float>(frames);
        // Runs frames + 1 times because the first move is spent on starting the drag. For -150 in
        // 10 frames the step is -15: the pointer travels 165 units and the swipe counts 150. The
        // smallest step used below is 120 / 24 = 5 units, no less than the fixture's drag
        // threshold.
        for (int i = 0; i <= frames; ++i) {
            at.x += step;
            game.input().injectPointer(0, gs::PointerPhase::Move, at);
            game.frames(1);
        }
        game.input().injectPointer(0, gs::PointerPhase::Up, at);
        // One second at 60 frames per second, enough for the snap to come to rest.
        game.frames(60);
    }
    TestGame game;
};

TEST_F(PagedScroller, LaysThePagesOutEdgeToEdgeAndStartsOnTheFirst) {
    auto& content = game.component<gs::RectTransform>("Canvas/View/Pages");
    // Five pages of 300 units each.
    EXPECT_EQ(content.sizeDelta, glm::vec2(1500, 0));
    // Positions are measured from the middle of the content, so the first page lies at -(1500 -
    // 300) / 2 = -600. A stored page position is the offset of the content that brings that page
    // into view, hence the opposite sign below.
    const float pageX[] = {-600, -300, 0, 300, 600};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(game.component<gs::RectTransform>("Canvas/View/Pages/Page" + std::to_string(i)).anchoredPosition, glm::vec2(pageX[i], 0));
        EXPECT_EQ(snap()._pagePositions[i], glm::vec2(-pageX[i], 0));
    }
    EXPECT_EQ(contentX(), 600);
    EXPECT_EQ(snap()._fastSwipeThresholdMaxLimit, 300);
    EXPECT_EQ(game.get("Canvas/Dots").child(0)->getComponent<gs::Image>()->sprite.path(), "sprites/ui/dot_on.png");
}

TEST_F(PagedScroller, AQuickShortSwipeMovesOnePageOtherwiseTheNearestPageWins) {
    struct Case {
        const char* what;
        int fromPage;
        float units;
        int frames;  // at 60 per second
        int endPage;
    };
    // A quick swipe between the two length limits turns one page. The other rows fall back on the
    // nearest page: 120 and 80 units are less than half a page, so page 0 stays, while 500 / 300
    // is about 1.7 pages, beyond the 300 limit for a quick swipe, and lands on page 2.
    const Case cases[] = {
        {"150 units in a sixth of a second", 0, -150, 10, 1},
        {"the same back", 2, 150, 10, 1},
        {"120 units taking 0.4 s", 0, -120, 24, 0},
        {"80 units, too short", 0, -80, 4, 0},
        {"longer than a page", 0, -500, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts each row on its own starting page, whatever page the previous row ended on.
        snap().SetPage(c.fromPage);
        swipe(c.units, c.frames);
        EXPECT_EQ(snap()._currentPage, c.endPage);
        EXPECT_FLOAT_EQ(contentX(), 600 - 300 * c.endPage) << "it came to rest on the page";
        EXPECT_FALSE(snap()._lerp);
        EXPECT_EQ(game.get("Canvas/Dots").child(c.endPage)->getComponent<gs::Image>()->sprite.path(), "sprites/ui/dot_on.png");
    }
}

// Six clicks on five pages: four reach the last page and two more must change nothing. No frame
// runs between the clicks, so each step has to count from the current page and not from where the
// content has got to.
TEST_F(PagedScroller, TheButtonsAndStepsStopAtTheEnds) {
    auto& next = game.component<gs::Button>("Canvas/Next");
    for (int i = 0; i < 6; ++i) next.click();
    game.frames(60);
    EXPECT_EQ(snap()._currentPage, 4);
    EXPECT_FLOAT_EQ(contentX(), -600);
    snap().SetPage(0);
    snap().PreviousScreen();
    EXPECT_EQ(snap()._currentPage, 0);
}

class PagedScrollerWithTooFewMarkers : public PagedScroller {
protected:
    // Two dots against the five pages that the fixture always builds.
    PagedScrollerWithTooFewMarkers() : PagedScroller(2) {}
};

TEST_F(PagedScrollerWithTooFewMarkers, WarnsAndLeavesTheMarkersAlone) {
    EXPECT_TRUE(game.log().contains(gs::Log::Level::Warning, "Different count of pages and selection icons - will not show page selection"));
    EXPECT_FALSE(snap()._showPageSelection);
    // Turning a page is when the markers would be switched, so they are read only after this move
    // has finished.
    snap().NextScreen();
    game.frames(60);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(game.get("Canvas/Dots").child(i)->getComponent<gs::Image>()->sprite.path(), "");
}

// The expected values fit 13 pixels at 160 dpi, scaled with the density and cut to a whole number:
// 100 dpi gives 8.125 and so 8, 56.25 dpi gives 4.57 and so 4.
TEST(DragThreshold, FollowsTheScreenDensity) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[{"name":"Events","components":[{"type":"EventSystem"},
        {"type":"uiSCrollerAdjustment","runOnAwake":false}]},{"name":"Lone","components":[{"type":"uiSCrollerAdjustment","runOnAwake":false}]}]})");
    auto& adjust = game.component<uiSCrollerAdjustment>("Events");
    for (const auto& [dpi, pixels] : {std::pair{160.0f, 13}, {320.0f, 26}, {100.0f, 8}, {56.25f, 4}}) {
        adjust.UpdatePixelDrag(dpi);
        EXPECT_EQ(game.component<gs::EventSystem>("Events").pixelDragThreshold, pixels) << dpi << " dpi";
    }
    // The scene does have an event system, but on another object. The warning shows that the
    // script needs one beside it.
    game.component<uiSCrollerAdjustment>("Lone").UpdatePixelDrag(160);
    EXPECT_TRUE(game.log().contains(gs::Log::Level::Warning, "there is no event system assigned to the script"));
}

}  // namespace
