#pragma once
#include <array>

#include "progress/pref_keys.h"

// Typed accessors over some of the saved preferences: balances, the sound
// flag, level locks and stars, experience and the player level.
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

    enum class Scene { Splash = 0, MainMenu = 1, Gameplay = 2 };

    static int Cash();
    static void Cash(int value);  // negatives are stored as 0
    static int Coins();
    static void Coins(int value);  // negatives are stored as 0
    static bool IsSound();
    static void IsSound(bool on);

    static bool isLevelLocked(int levelNum);
    // Unlocks level levelNum + 1; false, writing nothing, if it already was.
    static bool UnlockNextLevel(int levelNum);
    int GetLevelStars(int levelNumber) const;
    // Reads the level's stars with min(stars, totalStars) as default; writes nothing.
    int setLevelStars(int levelNumber, int stars) const;

    static bool isXpReached(int xplevel);
    static int playerLevel();
    static int playerXP();
    static void playerXP(int added);  // adds to the stored experience
};
