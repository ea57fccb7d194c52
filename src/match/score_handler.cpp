/*
 * Turns a piece's entry into a tagged volume into one score change on the shared Manager, chosen
 * by the volume's tag and the piece's owner.
 */
#include "match/score_handler.h"

#include "match/manager.h"
#include "platform/core/log.h"
#include "platform/data/component_table.h"

GS_COMPONENT(ScoreHandler);

void ScoreHandler::onTriggerEnter(gs::GameObject& other) {
    const bool far = other.compareTag("Player");
    const bool near = other.compareTag("enemy");
    // Leaves before the Manager is looked up, so unrelated triggers never report it missing.
    if (!far && !near) return;
    Manager* manager = need(Manager::instance, "Manager.instance");
    if (!manager) return;
    if (far && !enemy) manager->addCurrentScore();
    if (far && enemy) manager->removeEnemyScore();
    if (near && enemy) {
        manager->addEnemyCurrentScore();
        log().info("scoreAddition");
    }
    if (near && !enemy) manager->removeCurrentScore();
}
