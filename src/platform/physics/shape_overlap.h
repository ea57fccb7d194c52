#pragma once

class b2Fixture;

namespace gs {

// Whether two fixtures' outlines intersect where their bodies stand now:
// Box2D's b2TestOverlap, with the usual cases (circle against circle or
// polygon) decided directly when they are clearly apart or clearly
// overlapping, which is most of a trigger's checks on a busy table.
bool fixturesOverlap(const b2Fixture& a, const b2Fixture& b);

}  // namespace gs
