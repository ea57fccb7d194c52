/*
 * Turns the stored strength and the current run of losses into the strength of the next arcade
 * match. noteArcadeResult records each result, and strengthFor reads that record together with the
 * player's choice. Easing is worked out on each call and never written back, so the choice itself
 * stays as it was.
 */
#include "progress/opponent_strength.h"

#include <algorithm>

#include "common/pref_keys.h"
#include "platform/prefs/pref_store.h"

namespace {
constexpr int kLossesBeforeEasing = 2;
}  // namespace

OpponentScale scaleOf(OpponentStrength strength) {
    switch (strength) {
    case OpponentStrength::Easy: return {1.6f, 2.0f, 1.0f, 0.45f};
    case OpponentStrength::Normal: return {};
    case OpponentStrength::Hard: return {0.7f, 0.5f, 0.5f, 0.0f};
    }
    return {};
}

const char* strengthWord(OpponentStrength strength) {
    switch (strength) {
    case OpponentStrength::Easy: return "Easy";
    case OpponentStrength::Normal: return "Normal";
    case OpponentStrength::Hard: return "Hard";
    }
    return "Normal";
}

std::string strengthLine(OpponentStrength strength, bool eased) {
    return eased ? std::string("Easier opponent: ") + strengthWord(strength) : std::string(strengthWord(strength)) + " opponent";
}

OpponentStrength chosenStrength(const gs::PrefStore& prefs) {
    const int stored = prefs.getInt(PrefKey::opponentStrength, PrefDefault::opponentStrength);
    // A stored number outside the enum is pulled to its nearest end: 7 becomes Hard, -1 becomes
    // Easy.
    return static_cast<OpponentStrength>(std::clamp(stored, 0, 2));
}

void chooseStrength(gs::PrefStore& prefs, OpponentStrength strength) {
    prefs.setInt(PrefKey::opponentStrength, static_cast<int>(strength));
}

OpponentStrength strengthFor(const gs::PrefStore& prefs, int levelNum, bool& eased) {
    const OpponentStrength chosen = chosenStrength(prefs);
    // Easy has no step below it, so it is never eased.
    eased = chosen != OpponentStrength::Easy && prefs.getInt(PrefKey::lossStreakLevel, -1) == levelNum &&
            prefs.getInt(PrefKey::lossStreak, 0) >= kLossesBeforeEasing;
    // One step down in enum order: Hard (2) becomes Normal (1).
    return eased ? static_cast<OpponentStrength>(static_cast<int>(chosen) - 1) : chosen;
}

void noteArcadeResult(gs::PrefStore& prefs, int levelNum, bool won) {
    if (won) {
        prefs.setInt(PrefKey::lossStreak, 0);
        return;
    }
    // Must be read before the next line overwrites the level; a loss on another level restarts the
    // count at 1.
    const bool sameLevel = prefs.getInt(PrefKey::lossStreakLevel, -1) == levelNum;
    prefs.setInt(PrefKey::lossStreakLevel, levelNum);
    prefs.setInt(PrefKey::lossStreak, sameLevel ? prefs.getInt(PrefKey::lossStreak, 0) + 1 : 1);
}
