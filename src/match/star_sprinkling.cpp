#include "match/star_sprinkling.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/component_table.h"
#include "platform/ui/image.h"

GS_COMPONENT(StarSprinkling);

namespace {
void switchStar(gs::Animation* star, bool on) {
    if (!star) return;
    gs::Image* image = star->getComponent<gs::Image>();
    // On: the picture first, then its animation; off in the reverse order.
    if (on && image) image->setEnabled(true);
    star->setEnabled(on);
    if (!on && image) image->setEnabled(false);
}
}  // namespace

void StarSprinkling::start() {
    if (stars.empty()) {
        log().warning("MATCH: StarSprinkling on '{}' has no stars", gameObject().path());
        return;
    }
    startRoutine(twinkle());
}

// The integer draws exclude their upper bound: a delay of 0 or 1 waits until the next frame.
gs::Routine StarSprinkling::twinkle() {
    while (true) {
        const gs::Ref<gs::Animation> star = stars[random().range(0, static_cast<int>(stars.size()))];
        switchStar(star.get(), true);
        co_await wait(static_cast<float>(random().range(0, delay / 2)));
        switchStar(star.get(), false);
        co_await wait(static_cast<float>(random().range(0, delay)));
    }
}
