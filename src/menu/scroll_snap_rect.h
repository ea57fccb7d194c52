/*
 * Declares the paging component: settings first, then the state that start derives from them and
 * from the scroll view. The page table, the page count and the current page belong together, and
 * SetPagePositions must have filled the table before a page can be set. A glide is described by
 * _lerp and _lerpTo, a swipe by _dragging, _timeStamp and _startPosition.
 */
#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

// Pages a scroll view: the content's children are pages laid edge to edge,
// a drag ends on a whole page, a quick short swipe moves exactly one page,
// optional buttons step one page and optional markers show the page in view.
class ScrollSnapRect : public gs::Behaviour {
public:
    // Counted from 0; SetPage clamps it to the pages that exist.
    int startingPage = 0;
    // In seconds of unscaled time, so a changed time scale does not alter what counts as quick.
    float fastSwipeThresholdTime = 0.3f;
    // In the units of the content's anchored position; the swipe must exceed it.
    int fastSwipeThresholdDistance = 100;
    // Share of the remaining distance covered per second, before the cap in update; higher values
    // settle sooner.
    float decelerationRate = 10.0f;
    gs::Ref<gs::GameObject> prevButton, nextButton;
    // Markers are shown only when both sprites are set.
    gs::Sprite unselectedPage, selectedPage;
    // Needs exactly one child per page, in page order.
    gs::Ref<gs::RectTransform> pageSelectionIcons;
    // Run-time.
    int _currentPage = 0;
    // The length of one page along the scroll axis, set by SetPagePositions; a swipe this long or
    // longer is not treated as a fast one.
    int _fastSwipeThresholdMaxLimit = 0;
    // This Ref and the two after it are found in start and are not listed in describe.
    gs::Ref<gs::ScrollRect> _scrollRectComponent;
    gs::Ref<gs::RectTransform> _scrollRectRect;
    gs::Ref<gs::RectTransform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    bool _lerp = false;
    glm::vec2 _lerpTo{0.0f};
    // Positions for the content, not for the pages: entry i is the negated position of page i.
    std::vector<glm::vec2> _pagePositions;
    // False from the press until the first onDrag, which takes the starting point.
    bool _dragging = false;
    float _timeStamp = 0.0f;
    glm::vec2 _startPosition{0.0f};
    bool _showPageSelection = false;
    // -1 means that no marker has been set yet.
    int _previousPageSelectionIndex = -1;
    // Runs parallel to the pages; an entry is empty where the icon has no Image.
    std::vector<gs::Ref<gs::Image>> _pageSelectionImages;

    void start() override;
    void update() override;
    void onBeginDrag(const gs::PointerEvent&) override;
    void onDrag(const gs::PointerEvent&) override;
    void onEndDrag(const gs::PointerEvent&) override;

    void SetPagePositions();
    void SetPage(int aPageIndex);
    void LerpToPage(int aPageIndex);
    void NextScreen();
    void PreviousScreen();
    int GetNearestPage() const;
    void InitPageSelection();
    void SetPageSelection(int aPageIndex);

    template <class T> static void describe(T& t) {
        t.field("startingPage", &ScrollSnapRect::startingPage);
        t.field("fastSwipeThresholdTime", &ScrollSnapRect::fastSwipeThresholdTime);
        t.field("fastSwipeThresholdDistance", &ScrollSnapRect::fastSwipeThresholdDistance);
        t.field("decelerationRate", &ScrollSnapRect::decelerationRate);
        t.field("prevButton", &ScrollSnapRect::prevButton);
        t.field("nextButton", &ScrollSnapRect::nextButton);
        t.field("unselectedPage", &ScrollSnapRect::unselectedPage);
        t.field("selectedPage", &ScrollSnapRect::selectedPage);
        t.field("pageSelectionIcons", &ScrollSnapRect::pageSelectionIcons);
        t.field("_currentPage", &ScrollSnapRect::_currentPage);
        t.field("_fastSwipeThresholdMaxLimit", &ScrollSnapRect::_fastSwipeThresholdMaxLimit);
        t.field("_horizontal", &ScrollSnapRect::_horizontal);
        t.field("_pageCount", &ScrollSnapRect::_pageCount);
        t.field("_lerp", &ScrollSnapRect::_lerp);
        t.field("_lerpTo", &ScrollSnapRect::_lerpTo);
        t.field("_pagePositions", &ScrollSnapRect::_pagePositions);
        t.field("_dragging", &ScrollSnapRect::_dragging);
        t.field("_timeStamp", &ScrollSnapRect::_timeStamp);
        t.field("_startPosition", &ScrollSnapRect::_startPosition);
        t.field("_showPageSelection", &ScrollSnapRect::_showPageSelection);
        t.field("_previousPageSelectionIndex", &ScrollSnapRect::_previousPageSelectionIndex);
        t.operation("NextScreen", &ScrollSnapRect::NextScreen);
        t.operation("PreviousScreen", &ScrollSnapRect::PreviousScreen);
        t.operation("SetPage", &ScrollSnapRect::SetPage);
        t.operation("LerpToPage", &ScrollSnapRect::LerpToPage);
    }

private:
    glm::vec2 contentPosition() const;
    void setContentPosition(glm::vec2 position);
    int clampPage(int index) const;
    // Moves the marker to the page nearest to the content, during both drags and glides.
    void followMarkers();
};
