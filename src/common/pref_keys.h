#pragma once
#include <cstdint>
#include <string>

// Every key of the preference store, so no key is spelled twice in the game.
namespace PrefKey {
inline constexpr const char* totalCoins = "totalCoins";
inline constexpr const char* Coins = "Coins";
inline constexpr const char* Cash = "Cash";
inline constexpr const char* puckNum = "puckNum";
inline constexpr const char* tablenum = "tablenum";
inline constexpr const char* avatarnum = "avatarnum";
inline constexpr const char* p1Puck = "p1Puck";
inline constexpr const char* p2Puck = "p2Puck";
inline constexpr const char* P1name = "P1name";
inline constexpr const char* P2name = "P2name";
inline constexpr const char* levelNum = "levelNum";
inline constexpr const char* levelScore = "levelScore";
inline constexpr const char* nextLevelScore = "nextLevelScore";
inline constexpr const char* currentLevel = "currentLevel";
inline constexpr const char* matchNum = "matchNum";
inline constexpr const char* sfx = "sfx";
inline constexpr const char* music = "music";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* UnlockChestTime = "UnlockChestTime";
inline constexpr const char* isRated = "isRated";
inline constexpr const char* isConsentYes = "isConsentYes";
inline constexpr const char* playerXP = "playerXP";
inline constexpr const char* opponentStrength = "opponentStrength";  // 0 easy, 1 normal, 2 hard
inline constexpr const char* lossStreak = "lossStreak";              // arcade losses in a row on one level
inline constexpr const char* lossStreakLevel = "lossStreakLevel";    // the "levelNum" of those losses

// Key families: an index in front of a suffix, or a prefix in front of a number.
inline constexpr const char* puckUnlockedSuffix = "puckUnlocked";
inline constexpr const char* tableUnlockedSuffix = "tableUnlocked";
inline constexpr const char* avatarUnlockedSuffix = "avatarunlocked";
inline constexpr const char* levelPrefix = "Level";
inline constexpr const char* starPrefix = "star";
}  // namespace PrefKey

inline std::string puckUnlockedKey(int index) { return std::to_string(index) + PrefKey::puckUnlockedSuffix; }
inline std::string tableUnlockedKey(int index) { return std::to_string(index) + PrefKey::tableUnlockedSuffix; }
inline std::string avatarUnlockedKey(int index) { return std::to_string(index) + PrefKey::avatarUnlockedSuffix; }
inline std::string levelKey(int levelNumber) { return PrefKey::levelPrefix + std::to_string(levelNumber); }
inline std::string starKey(int levelNumber) { return PrefKey::starPrefix + std::to_string(levelNumber); }

// What a reader sees when the key is missing. Where readers differ, the
// second name is the other reader's value. "isConsentYes" has none: missing
// means the question was never answered (test it with hasKey).
namespace PrefDefault {
inline constexpr int32_t totalCoins = 0;
inline constexpr int32_t Coins = 100;  // through Constants::Coins
inline constexpr int32_t CoinsForRewards = 0;  // the rewarded-video handler
inline constexpr int32_t Cash = 100;
inline constexpr int32_t puckNum = 0;
inline constexpr int32_t tablenum = 0;
inline constexpr int32_t avatarnum = 0;
inline constexpr int32_t p1Puck = 0;
inline constexpr int32_t p2Puck = 0;
inline constexpr const char* P1name = "";
inline constexpr const char* P2name = "";
inline constexpr int32_t unlocked = 0;  // the puckUnlocked, tableUnlocked and avatarunlocked families
inline constexpr int32_t levelNum = 0;
inline constexpr int32_t opponentStrength = 1;  // normal
inline constexpr int32_t levelScore = 0;
inline constexpr int32_t nextLevelScore = 0;
inline constexpr int32_t currentLevel = 0;
inline constexpr int32_t matchNum = 0;
inline constexpr int32_t sfx = 0;    // 0 = effects on
inline constexpr int32_t music = 0;  // 0 = music on
inline constexpr int32_t Sound = 1;  // through Constants::IsSound
inline constexpr int32_t SoundForPopup = 0;  // the shared popup
inline constexpr const char* UnlockChestTime = "";
inline constexpr int32_t isRated = 0;
inline constexpr int32_t level = 0;  // the Level family: locked
inline constexpr int32_t star = 0;
inline constexpr int32_t playerXP = 10;  // the Constants::playerXP getter
inline constexpr int32_t playerXPWhenAdding = 0;  // its setter
}  // namespace PrefDefault

// Values the owners store the first time they run and find the key missing.
namespace PrefSeed {
inline constexpr int32_t totalCoins = 200;  // main menu, first opening
inline constexpr const char* P1name = "Player 1";  // main menu start, with P2name
inline constexpr const char* P2name = "Player 2";
}  // namespace PrefSeed
