/*
 * Turns typed questions about balances, levels and experience into single reads and writes of the
 * given store, with a default standing in for a missing key. The player level is not stored: it is
 * worked out from the experience on each call, so adding experience is enough to raise it.
 */
#include "common/constants.h"

#include <algorithm>

#include "platform/prefs/pref_store.h"

int Constants::Cash(const gs::PrefStore& prefs) { return prefs.getInt(PrefKey::Cash, defaultCcash); }

void Constants::Cash(gs::PrefStore& prefs, int value) { prefs.setInt(PrefKey::Cash, std::max(value, 0)); }

int Constants::Coins(const gs::PrefStore& prefs) { return prefs.getInt(PrefKey::Coins, defaultCoins); }

void Constants::Coins(gs::PrefStore& prefs, int value) { prefs.setInt(PrefKey::Coins, std::max(value, 0)); }

bool Constants::IsSound(const gs::PrefStore& prefs) { return prefs.getInt(PrefKey::Sound, isSound) != 0; }

void Constants::IsSound(gs::PrefStore& prefs, bool on) { prefs.setInt(PrefKey::Sound, on ? 1 : 0); }

bool Constants::isLevelLocked(const gs::PrefStore& prefs, int levelNum) {
    // Level 0 is open whatever the store holds; another level stays locked until a nonzero value
    // is stored under its key.
    return levelNum != 0 && prefs.getInt(levelKey(levelNum), PrefDefault::level) == 0;
}

bool Constants::UnlockNextLevel(gs::PrefStore& prefs, int levelNum) {
    const std::string key = levelKey(levelNum + 1);
    // Finishing a level again ends here, so true marks only a first unlock.
    if (prefs.getInt(key, PrefDefault::level) != 0) return false;
    prefs.setInt(key, 1);
    return true;
}

int Constants::GetLevelStars(const gs::PrefStore& prefs, int levelNumber) const {
    return prefs.getInt(starKey(levelNumber), PrefDefault::star);
}

int Constants::setLevelStars(const gs::PrefStore& prefs, int levelNumber, int stars) const {
    return prefs.getInt(starKey(levelNumber), std::min(stars, totalStars));
}

bool Constants::isXpReached(const gs::PrefStore& prefs, int xplevel) { return playerLevel(prefs) >= xplevel; }

int Constants::playerLevel(const gs::PrefStore& prefs) {
    const int experience = playerXP(prefs);
    for (size_t i = 0; i < playerLevelExperience.size(); ++i) {
        // The first threshold above the experience ends the search, and the level is the index
        // before it: 10 is below 110 at index 2, giving level 1. Negative experience gives -1.
        if (experience < playerLevelExperience[i]) return static_cast<int>(i) - 1;
    }
    // Reached from 5000000 up, the last threshold: level 11.
    return static_cast<int>(playerLevelExperience.size()) - 1;
}

int Constants::playerXP(const gs::PrefStore& prefs) { return prefs.getInt(PrefKey::playerXP, PrefDefault::playerXP); }

// A missing key counts as 0 here (PrefDefault::playerXPWhenAdding); the sum saturates.
void Constants::playerXP(gs::PrefStore& prefs, int added) { prefs.addInt(PrefKey::playerXP, added); }
