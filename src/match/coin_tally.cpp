/*
 * Compares the panel's state with the bonus flag each frame, switching it only on a difference,
 * and rewrites the count while the bonus round lasts.
 */
#include "match/coin_tally.h"

#include <string>

#include "match/manager.h"
#include "platform/data/component_table.h"

GS_COMPONENT(CoinTally);

void CoinTally::update() {
    const Manager* manager = Manager::instance(world());
    const bool bonusRound = manager && manager->bonus;
    if (gs::GameObject* shown = panel.get(); shown && shown->activeSelf() != bonusRound) shown->setActive(bonusRound);
    if (gs::Text* label = amount.get(); label && bonusRound) label->text = std::to_string(manager->coinsCollected);
}
