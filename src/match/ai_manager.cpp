/*
 * Keeps a list of the pucks inside a trigger volume and starts opponent shots with them. Enter and
 * exit events maintain the list. Once the match clock runs, update schedules playerNotSelected a
 * single time after gameDelay; that clears puckSeleted, and the following update draws a puck and
 * hands it to its DragObject. The flag then blocks further shots until playerNotSelected runs
 * again.
 */
#include "match/ai_manager.h"

#include <algorithm>

#include "match/drag_object.h"
#include "match/manager.h"
#include "platform/core/random.h"
#include "platform/data/component_table.h"

GS_COMPONENT(AIManager);

void AIManager::start() {
    puckSeleted = true;
    invoked = false;
}

void AIManager::update() {
    Manager* manager = need(Manager::instance, "Manager.instance");
    if (!manager || !manager->runTime) return;
    if (!puckSeleted) shootWithListedPuck();
    if (!invoked) {
        invoked = true;
        invoke("playerNotSelected", static_cast<float>(gameDelay));
    }
}

void AIManager::shootWithListedPuck() {
    // A destroyed puck can no longer be shot.
    std::erase_if(EnemySidePucks, [](const gs::Ref<gs::GameObject>& puck) { return !puck; });
    if (EnemySidePucks.empty()) return;
    const int drawn = random().range(0, static_cast<int>(EnemySidePucks.size()));
    gs::GameObject& puck = *EnemySidePucks[drawn];
    DragObject* controller = puck.getComponent<DragObject>();
    if (!controller) {
        need.reportMissing("a DragObject on every listed puck ('" + puck.name() + "' has none)");
        // puckSeleted is still false here, so the next update draws again.
        return;
    }
    // Set before the call, so a playerNotSelected made during it is not overwritten.
    puckSeleted = true;
    controller->enemyBallSelected();
}

void AIManager::onTriggerEnter(gs::GameObject& other) {
    if (other.compareTag("token")) EnemySidePucks.emplace_back(&other);
    // A puck that enters twice stays listed once, or it would be drawn more often than the rest.
    std::vector<gs::Ref<gs::GameObject>> distinct;
    for (const auto& puck : EnemySidePucks)
        if (std::find(distinct.begin(), distinct.end(), puck) == distinct.end()) distinct.push_back(puck);
    EnemySidePucks = std::move(distinct);
}

// Pucks are matched by name: a level's pucks carry distinct names.
void AIManager::onTriggerExit(gs::GameObject& other) {
    if (!other.compareTag("token")) return;
    auto leaving = std::find_if(EnemySidePucks.begin(), EnemySidePucks.end(),
                                [&](const gs::Ref<gs::GameObject>& puck) { return puck && puck->name() == other.name(); });
    if (leaving != EnemySidePucks.end()) EnemySidePucks.erase(leaving);
}
