#include "controls/practice_tally.h"

#include "flow/ads/ads_manager.h"
#include "platform/data/component_table.h"

GS_COMPONENT(PracticeTally);

// The banner would cover the bottom of the toy's field, as of a table: it
// stays hidden while the toy is played, and the menus ask for it again.
void PracticeTally::start() {
    if (AdsManager* ads = AdsManager::Instance(world())) ads->HideBanner();
    show();
}

void PracticeTally::onTriggerEnter2D(gs::GameObject& other) {
    // The insert is tested last, so an object is remembered only when it is counted.
    if (!other.compareTag(countedTag) || count >= target || !counted_.insert(&other).second) return;
    ++count;
    show();
    if (count >= target) need.setShown(panel, "panel", true);
}

void PracticeTally::show() { need.setText(label, "label", std::to_string(count) + " / " + std::to_string(target)); }
