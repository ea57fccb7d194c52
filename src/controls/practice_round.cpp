/*
 * Sets runTime on the shared Manager once, when this object starts.
 */
#include "controls/practice_round.h"

#include "match/manager.h"
#include "platform/data/component_table.h"

GS_COMPONENT(PracticeRound);

void PracticeRound::start() {
    if (Manager* manager = need(Manager::instance, "Manager.instance")) manager->runTime = true;
}
