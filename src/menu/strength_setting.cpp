/*
 * Steps the stored opponent strength and rebuilds the caption from the store.
 */
#include "menu/strength_setting.h"

#include <string>

#include "platform/data/component_table.h"
#include "progress/opponent_strength.h"

GS_COMPONENT(StrengthSetting);

void StrengthSetting::start() { showChoice(); }

void StrengthSetting::next() {
    // The remainder wraps round the three values: 0 goes to 1, 1 to 2, and 2 back to 0.
    const int following = (static_cast<int>(chosenStrength(prefs())) + 1) % 3;
    chooseStrength(prefs(), static_cast<OpponentStrength>(following));
    showChoice();
}

void StrengthSetting::showChoice() {
    if (gs::Text* text = caption.get()) text->text = std::string("Opponent: ") + strengthWord(chosenStrength(prefs()));
}
