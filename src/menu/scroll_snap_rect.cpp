/*
 * Lays out the children of a scroll view's content as equal pages and makes the content come to
 * rest on one of them. start measures the pages and records one content position for each; the
 * other steps work from that table. Drags and buttons only choose a target through LerpToPage, and
 * update then moves the content there over the following frames. The markers follow the page
 * nearest to the content, not the target, so they change as a page passes.
 */
#include "menu/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/ui/button.h"

GS_COMPONENT(ScrollSnapRect);

namespace {
float squaredDistance(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

glm::vec2 ScrollSnapRect::contentPosition() const { return _container ? _container->anchoredPosition : glm::vec2(0.0f); }

void ScrollSnapRect::setContentPosition(glm::vec2 position) {
    if (gs::RectTransform* c = _container.get()) c->anchoredPosition = position;
}

// The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs low <=
// high.
int ScrollSnapRect::clampPage(int index) const { return std::clamp(index, 0, std::max(0, _pageCount - 1)); }

void ScrollSnapRect::start() {
    _scrollRectComponent = getComponent<gs::ScrollRect>();
    _scrollRectRect = getComponent<gs::RectTransform>();
    gs::ScrollRect* view = _scrollRectComponent.get();
    // _container doubles as the sign of a finished setup: if it stays empty, positions read as
    // zero and writes are dropped.
    _container = view ? view->content.get() : nullptr;
    if (!view || !_scrollRectRect || !_container) {
        log().error("MENU: ScrollSnapRect on '{}' needs a ScrollRect with its content and a RectTransform on the same object",
                       gameObject().path());
        return;
    }
    _pageCount = _container->gameObject().childCount();
    if (view->horizontal == view->vertical)
        log().warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    // Horizontal wins when both directions are on or both are off; only vertical alone gives a
    // vertical layout.
    _horizontal = view->horizontal || !view->vertical;
    _lerp = false;
    // The order matters: SetPage does nothing until the position table is filled, and
    // SetPageSelection needs the images that InitPageSelection collects.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    if (_showPageSelection) SetPageSelection(startingPage);
    // The listeners hold a Ref and test it, so they do not rely on a raw this pointer when a
    // button is clicked.
    gs::Ref<ScrollSnapRect> self(this);
    auto wire = [&](const gs::Ref<gs::GameObject>& object, void (ScrollSnapRect::*step)()) {
        if (gs::Button* b = object ? object->getComponent<gs::Button>() : nullptr)
            b->addListener([self, step] {
                if (self) (self.get()->*step)();
            });
    };
    wire(nextButton, &ScrollSnapRect::NextScreen);
    wire(prevButton, &ScrollSnapRect::PreviousScreen);
}

// Fills _pagePositions with the content position that brings each page into view. Positions are
// whole units, as the view size is cut to an int.
void ScrollSnapRect::SetPagePositions() {
    gs::RectTransform* view = _scrollRectRect.get();
    gs::RectTransform* content = _container.get();
    if (!view || !content) return;
    const int n = _pageCount;
    const int size = static_cast<int>(_horizontal ? view->width() : view->height());
    const int length = n * size;
    _fastSwipeThresholdMaxLimit = size;
    content->sizeDelta = _horizontal ? glm::vec2(length, 0) : glm::vec2(0, length);
    content->anchoredPosition = _horizontal ? glm::vec2(length / 2, 0) : glm::vec2(0, length / 2);
    _pagePositions.clear();
    for (int i = 0; i < n; ++i) {
        // Offsets are measured from the content's centre. Three pages of 800 give a length of 2400
        // and offsets -800, 0 and 800.
        const int offset = i * size - length / 2 + size / 2;
        const glm::vec2 at = _horizontal ? glm::vec2(offset, 0) : glm::vec2(0, -offset);
        if (auto* page = content->gameObject().child(i)->getComponent<gs::RectTransform>()) page->anchoredPosition = at;
        // The content moves opposite to the page: page 0 at x = -800 is in view when the content
        // is at 800. Vertically page 0 sits at y = 800, so the content goes to -800.
        _pagePositions.push_back(-at);
    }
}

void ScrollSnapRect::SetPage(int aPageIndex) {
    if (_pagePositions.empty()) return;
    aPageIndex = clampPage(aPageIndex);
    setContentPosition(_pagePositions[aPageIndex]);
    _currentPage = aPageIndex;
}

// Sets the target and leaves the movement to update. _currentPage changes at once, so a second
// press of a button during the glide counts on from the target page. Past either end the index is
// clamped, so the content glides back to the end page.
void ScrollSnapRect::LerpToPage(int aPageIndex) {
    if (_pagePositions.empty()) return;
    aPageIndex = clampPage(aPageIndex);
    _lerpTo = _pagePositions[aPageIndex];
    _lerp = true;
    _currentPage = aPageIndex;
}

void ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }
void ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

int ScrollSnapRect::GetNearestPage() const {
    const glm::vec2 at = contentPosition();
    int nearest = _currentPage;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(_pagePositions.size()); ++i) {
        const float d = squaredDistance(at, _pagePositions[i]);
        // The strict comparison keeps the lower index when two pages are equally near; with no
        // pages the current page is returned.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void ScrollSnapRect::InitPageSelection() {
    _showPageSelection = static_cast<bool>(unselectedPage) && static_cast<bool>(selectedPage);
    if (!_showPageSelection) return;
    gs::RectTransform* icons = pageSelectionIcons.get();
    // Icons and pages are paired by index, so the markers are switched off unless the counts
    // agree.
    if (!icons || icons->gameObject().childCount() != _pageCount) {
        log().warning("Different count of pages and selection icons - will not show page selection");
        _showPageSelection = false;
        return;
    }
    _previousPageSelectionIndex = -1;
    _pageSelectionImages.clear();
    for (int i = 0; i < _pageCount; ++i) {
        gs::Image* image = icons->gameObject().child(i)->getComponent<gs::Image>();
        if (!image) log().warning("Page selection icon at position " + std::to_string(i) + " is missing Image component");
        // A missing image still takes its place in the list, to keep later icons matched to their
        // pages; mark skips it.
        _pageSelectionImages.emplace_back(image);
    }
}

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    if (aPageIndex == _previousPageSelectionIndex) return;
    auto mark = [&](int index, const gs::Sprite& sprite) {
        // Also catches the -1 of the first call, when there is no earlier marker to reset.
        if (index < 0 || index >= static_cast<int>(_pageSelectionImages.size())) return;
        if (gs::Image* image = _pageSelectionImages[index].get()) {
            image->sprite = sprite;
            image->setNativeSize();
        }
    };
    mark(_previousPageSelectionIndex, unselectedPage);
    mark(aPageIndex, selectedPage);
    _previousPageSelectionIndex = aPageIndex;
}

void ScrollSnapRect::followMarkers() {
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::update() {
    if (!_lerp) return;
    // The share of the remaining way covered in this frame: rate 10 at 0.02 s gives 0.2. The cap
    // at 1 stops a long frame from overshooting, as 0.2 s would give 2.
    const float t = std::min(decelerationRate * gameObject().world().time().deltaTime, 1.0f);
    const glm::vec2 at = contentPosition();
    setContentPosition(at + (_lerpTo - at) * t);
    // Easing by a fraction only creeps towards the target, so within half a unit (0.5 squared is
    // 0.25) the content is placed on it and the glide ends.
    if (squaredDistance(contentPosition(), _lerpTo) < 0.25f) {
        setContentPosition(_lerpTo);
        _lerp = false;
        // Speed left in the scroll view could otherwise carry the content off the page.
        if (gs::ScrollRect* view = _scrollRectComponent.get()) view->velocity = glm::vec2(0.0f);
    }
    followMarkers();
}

void ScrollSnapRect::onBeginDrag(const gs::PointerEvent&) {
    _dragging = false;
    // Stops the glide, or update would pull the content against the finger.
    _lerp = false;
}

void ScrollSnapRect::onDrag(const gs::PointerEvent&) {
    // The first drag event only records where and when the swipe began; onEndDrag measures from
    // there.
    if (!_dragging) {
        _dragging = true;
        _timeStamp = static_cast<float>(gameObject().world().time().unscaledTime);
        _startPosition = contentPosition();
        return;
    }
    followMarkers();
}

void ScrollSnapRect::onEndDrag(const gs::PointerEvent&) {
    const glm::vec2 at = contentPosition();
    // Positive means towards the next page on both axes: the content moves left, or up, to reveal
    // it.
    const float difference = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
    const float elapsed = static_cast<float>(gameObject().world().time().unscaledTime) - _timeStamp;
    const float distance = std::abs(difference);
    // A swipe must be quick, longer than the threshold and shorter than one page. With the
    // defaults and pages of 800, 150 units in 0.2 s moves one page; exactly 100 units, or 0.4 s,
    // settles on the nearest page instead.
    if (elapsed < fastSwipeThresholdTime && distance > fastSwipeThresholdDistance && distance < _fastSwipeThresholdMaxLimit) {
        if (difference > 0)
            NextScreen();
        else
            PreviousScreen();
    } else {
        LerpToPage(GetNearestPage());
    }
    _dragging = false;
}
