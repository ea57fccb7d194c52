/*
 * Counts tagged arrivals, refreshes the label after each and reveals the panel when the count gets
 * to the target.
 */
#include "controls/practice_tally.h"

#include "platform/data/component_table.h"

GS_COMPONENT(PracticeTally);

void PracticeTally::start() { show(); }

void PracticeTally::onTriggerEnter2D(gs::GameObject& other) {
    // The insert is tested last, so an object is remembered only when it is counted.
    if (!other.compareTag(countedTag) || count >= target || !counted_.insert(&other).second) return;
    ++count;
    show();
    if (count >= target) need.setShown(panel, "panel", true);
}

void PracticeTally::show() { need.setText(label, "label", std::to_string(count) + " / " + std::to_string(target)); }
