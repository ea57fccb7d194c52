#pragma once
#include <array>

#include "common/pref_keys.h"

namespace gs {
class PrefStore;
}

// Typed accessors over some of the saved preferences: balances, the sound
// flag, level locks and stars, experience and the player level. Each reads
// and writes the store it is given, the engine's as components reach it:
// Constants::Cash(prefs()).
class Constants {
public:
    static constexpr int defaultCcash = PrefDefault::Cash;
    static constexpr int defaultCoins = PrefDefault::Coins;
    static constexpr int isSound = PrefDefault::Sound;
    static inline int selectedLevel = 0;
    static constexpr const char* levelPref = PrefKey::levelPrefix;
    static constexpr int totalStars = 3;
    static constexpr const char* levelStarPrefs = PrefKey::starPrefix;
    // Experience thresholds of the player levels, ascending.
    static constexpr std::array<int, 12> playerLevelExperience{0,    10,   110,   310,   500,   1000,
                                                               2000, 5000, 10000, 15000, 20000, 5000000};

    // The build numbers of the scenes (assets/settings.json "scenes"):
    // scenes().load(Constants::Scene::MainMenu).
    enum class Scene { Splash = 0, MainMenu = 1, Gameplay = 2 };
    // The two-player match has no entry of its own in the enumeration.
    static constexpr Scene TwoPlayerMatch = Scene{3};

    static int Cash(const gs::PrefStore& prefs);
    static void Cash(gs::PrefStore& prefs, int value);  // negatives are stored as 0
    static int Coins(const gs::PrefStore& prefs);
    static void Coins(gs::PrefStore& prefs, int value);  // negatives are stored as 0
    static bool IsSound(const gs::PrefStore& prefs);
    static void IsSound(gs::PrefStore& prefs, bool on);

    static bool isLevelLocked(const gs::PrefStore& prefs, int levelNum);
    // Unlocks level levelNum + 1; false, writing nothing, if it already was.
    static bool UnlockNextLevel(gs::PrefStore& prefs, int levelNum);
    int GetLevelStars(const gs::PrefStore& prefs, int levelNumber) const;
    // Reads the level's stars with min(stars, totalStars) as default; writes nothing.
    int setLevelStars(const gs::PrefStore& prefs, int levelNumber, int stars) const;

    static bool isXpReached(const gs::PrefStore& prefs, int xplevel);
    static int playerLevel(const gs::PrefStore& prefs);
    static int playerXP(const gs::PrefStore& prefs);
    static void playerXP(gs::PrefStore& prefs, int added);  // adds to the stored experience
};
