#pragma once
#include <string>
#include <utility>
#include <vector>

namespace gs {
class PrefStore;
}

// How hard the arcade's computer opponent plays, chosen in the menu and kept
// under "opponentStrength". Normal is the opponent as each level sets it;
// Easy and Hard scale the level's pace (its `aiTime` steps), the pause after
// each shot (`enemyShootDelay`) and its aim. After two losses in a row on the
// same level the next try is one step easier; a win there restores the choice.
enum class OpponentStrength { Easy = 0, Normal = 1, Hard = 2 };
inline std::vector<std::pair<OpponentStrength, const char*>> enumNames(OpponentStrength) {
    return {{OpponentStrength::Easy, "easy"}, {OpponentStrength::Normal, "normal"}, {OpponentStrength::Hard, "hard"}};
}

struct OpponentScale {
    float pace = 1.0f;          // times the level's aiTime (more steps: slower moves)
    float shootDelay = 1.0f;    // times the level's enemyShootDelay
    float targetSpread = 1.0f;  // times the targets' distance from their middle
    float aimMiss = 0.0f;       // world units of randomness around the drawn target
};
OpponentScale scaleOf(OpponentStrength strength);
const char* strengthWord(OpponentStrength strength);
// What the search screen says of the opponent about to play.
std::string strengthLine(OpponentStrength strength, bool eased);

OpponentStrength chosenStrength(const gs::PrefStore& prefs);
void chooseStrength(gs::PrefStore& prefs, OpponentStrength strength);

// What the next match of level `levelNum` plays at; `eased` says whether two
// losses in a row there made it one step easier than the choice.
OpponentStrength strengthFor(const gs::PrefStore& prefs, int levelNum, bool& eased);
// A decided arcade match of level `levelNum`: counts losses in a row there.
void noteArcadeResult(gs::PrefStore& prefs, int levelNum, bool won);
