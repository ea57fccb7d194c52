/*
 * Reads and writes the saved balances, sound flag, level locks, stars and experience as typed
 * values. Each accessor goes straight to the preference store and holds no copy, so a change is
 * seen by the next read. The player level is not stored: it is worked out from the experience
 * whenever it is asked for.
 */
#include "progress/constants.h"

#include <algorithm>

#include "platform/prefs/pref_store.h"

int Constants::Cash() { return gs::prefs().getInt(PrefKey::Cash, defaultCcash); }

void Constants::Cash(int value) { gs::prefs().setInt(PrefKey::Cash, std::max(value, 0)); }

int Constants::Coins() { return gs::prefs().getInt(PrefKey::Coins, defaultCoins); }

void Constants::Coins(int value) { gs::prefs().setInt(PrefKey::Coins, std::max(value, 0)); }

bool Constants::IsSound() { return gs::prefs().getInt(PrefKey::Sound, isSound) != 0; }

void Constants::IsSound(bool on) { gs::prefs().setInt(PrefKey::Sound, on ? 1 : 0); }

bool Constants::isLevelLocked(int levelNum) {
    // Level 0 counts as open whatever is stored for it.
    return levelNum != 0 && gs::prefs().getInt(levelKey(levelNum), PrefDefault::level) == 0;
}

bool Constants::UnlockNextLevel(int levelNum) {
    const std::string key = levelKey(levelNum + 1);
    if (gs::prefs().getInt(key, PrefDefault::level) != 0) return false;
    gs::prefs().setInt(key, 1);
    return true;
}

int Constants::GetLevelStars(int levelNumber) const {
    return gs::prefs().getInt(starKey(levelNumber), PrefDefault::star);
}

int Constants::setLevelStars(int levelNumber, int stars) const {
    return gs::prefs().getInt(starKey(levelNumber), std::min(stars, totalStars));
}

bool Constants::isXpReached(int xplevel) { return playerLevel() >= xplevel; }

int Constants::playerLevel() {
    const int experience = playerXP();
    for (size_t i = 0; i < playerLevelExperience.size(); ++i) {
        // The level is the index of the last threshold reached: 50 points stop at 110, index 2,
        // and give 1. Exactly 10 also gives 1.
        if (experience < playerLevelExperience[i]) return static_cast<int>(i) - 1;
    }
    // Reached from 5000000 points on, giving the top level, 11.
    return static_cast<int>(playerLevelExperience.size()) - 1;
}

int Constants::playerXP() { return gs::prefs().getInt(PrefKey::playerXP, PrefDefault::playerXP); }

// A missing key counts as 0 here (PrefDefault::playerXPWhenAdding); the sum saturates.
void Constants::playerXP(int added) { gs::prefs().addInt(PrefKey::playerXP, added); }
