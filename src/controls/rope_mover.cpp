/*
 * Takes hold of the rope's first segment at start and looks its body up afresh on each request.
 */
#include "controls/rope_mover.h"

#include "controls/rope.h"

void RopeMover::start() {
    if (!rope) rope = getComponent<Rope>();
    const Rope* found = rope.get();
    if (!found) return;
    // RopeBuilder links its chain in awake, so the segments exist by now.
    firstSegment = found->gameObject().child(0);
    if (gs::Rigidbody2D* body = firstBody()) body->setKinematic(true);
}

gs::Rigidbody2D* RopeMover::firstBody() const {
    gs::GameObject* segment = rope ? firstSegment.get() : nullptr;
    return segment ? segment->getComponent<gs::Rigidbody2D>() : nullptr;
}
