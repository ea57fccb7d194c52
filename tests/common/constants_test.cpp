/*
 * Checks how Constants reads and writes the player's experience, levels, balances, sound switch,
 * level locks and stars. Each fixture test starts on its own empty in-memory store. Values go in
 * through the raw store and come out through Constants, or the other way round, so both the key
 * names and the rules are pinned. The last test needs no store and fixes only the spelling of the
 * keys.
 */
#include "common/constants.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace {

class ConstantsTest : public ::testing::Test {
protected:
    // Must stay above store, which is built from it: members are initialised in this order and
    // destroyed in reverse.
    gs::Log log;
    std::unique_ptr<gs::PrefStore> store = gs::PrefStore::inMemory(log);
    gs::PrefStore& prefs = *store;
};

// A level begins exactly at its threshold: 109 points are level 1 and 110 are level 2. Points of
// -1 give level -1, and above 5000000 the level stays 11.
TEST_F(ConstantsTest, PlayerLevelFollowsTheThresholds) {
    const std::pair<int, int> cases[] = {
        {-1, -1}, {0, 0},    {9, 0},      {10, 1},     {109, 1},   {110, 2},     {310, 3},        {500, 4},
        {999, 4}, {1000, 5}, {2000, 6},   {5000, 7},   {10000, 8}, {15000, 9},   {19999, 9},      {20000, 10},
        {4999999, 10},       {5000000, 11},            {INT32_MAX, 11},
    };
    for (const auto& [experience, level] : cases) {
        store->setInt("playerXP", experience);
        EXPECT_EQ(Constants::playerLevel(prefs), level) << experience << " points";
    }
    // The loop leaves INT32_MAX stored, so the player is at level 11 here.
    EXPECT_TRUE(Constants::isXpReached(prefs, 11));
    EXPECT_FALSE(Constants::isXpReached(prefs, 12));
}

// With nothing stored the getter answers 10, which is just the threshold of level 1.
TEST_F(ConstantsTest, NewPlayerHasTenPointsAndLevelOne) {
    EXPECT_EQ(Constants::playerXP(prefs), 10);
    EXPECT_EQ(Constants::playerLevel(prefs), 1);
    EXPECT_TRUE(Constants::isXpReached(prefs, 1));
    EXPECT_FALSE(Constants::isXpReached(prefs, 2));
}

// The two-argument form adds instead of replacing: 40, then 5, then -50 leave -5, so there is no
// floor at 0.
TEST_F(ConstantsTest, AssigningExperienceAddsToWhatIsStored) {
    Constants::playerXP(prefs, 40);
    EXPECT_EQ(store->getInt("playerXP"), 40);  // counted from 0, not from the getter's 10
    Constants::playerXP(prefs, 5);
    EXPECT_EQ(Constants::playerXP(prefs), 45);
    Constants::playerXP(prefs, -50);
    EXPECT_EQ(Constants::playerXP(prefs), -5);
    // One below the limit plus 10 would overflow an int; the sum stops at INT32_MAX.
    store->setInt("playerXP", INT32_MAX - 1);
    Constants::playerXP(prefs, 10);
    EXPECT_EQ(Constants::playerXP(prefs), INT32_MAX);
}

// These setters replace the balance, unlike playerXP.
TEST_F(ConstantsTest, BalancesDefaultToAHundredAndNeverGoNegative) {
    EXPECT_EQ(Constants::Cash(prefs), 100);
    EXPECT_EQ(Constants::Coins(prefs), 100);
    Constants::Cash(prefs, -50);
    Constants::Coins(prefs, -1);
    // The fallback of 99 tells a written 0 from a missing key.
    EXPECT_EQ(store->getInt("Cash", 99), 0);
    EXPECT_EQ(store->getInt("Coins", 99), 0);
    Constants::Cash(prefs, 350);
    Constants::Coins(prefs, 7);
    EXPECT_EQ(Constants::Cash(prefs), 350);
    EXPECT_EQ(Constants::Coins(prefs), 7);
    EXPECT_FALSE(store->hasKey("totalCoins"));  // a separate balance
}

TEST_F(ConstantsTest, SoundIsOnUntilSwitchedOff) {
    EXPECT_TRUE(Constants::IsSound(prefs));
    Constants::IsSound(prefs, false);
    EXPECT_EQ(store->getInt("Sound", 9), 0);
    EXPECT_FALSE(Constants::IsSound(prefs));
    // A stored value other than 1 also reads as on.
    store->setInt("Sound", 5);
    EXPECT_TRUE(Constants::IsSound(prefs));
}

TEST_F(ConstantsTest, LevelZeroIsNeverLocked) {
    store->setInt("Level0", 0);
    EXPECT_FALSE(Constants::isLevelLocked(prefs, 0));
    // Without a stored key a level above 0 is locked; a stored 2 opens it.
    EXPECT_TRUE(Constants::isLevelLocked(prefs, 4));
    store->setInt("Level4", 2);
    EXPECT_FALSE(Constants::isLevelLocked(prefs, 4));
}

TEST_F(ConstantsTest, UnlockNextLevelWritesOnlyTheFirstTime) {
    EXPECT_TRUE(Constants::UnlockNextLevel(prefs, 2));
    EXPECT_EQ(store->getInt("Level3"), 1);
    EXPECT_FALSE(Constants::isLevelLocked(prefs, 3));
    store->setInt("Level3", 7);  // shows that the second call does not write
    EXPECT_FALSE(Constants::UnlockNextLevel(prefs, 2));
    EXPECT_EQ(store->getInt("Level3"), 7);
    EXPECT_EQ(store->all().size(), 1u);
}

// The setter returns a star count but stores nothing: 7 comes back as 3, and once 1 is stored,
// asking for 3 gives 1.
TEST_F(ConstantsTest, LevelStarsAreReadNeverWritten) {
    const Constants constants;
    EXPECT_EQ(constants.GetLevelStars(prefs, 5), 0);
    EXPECT_EQ(constants.setLevelStars(prefs, 5, 7), 3);
    EXPECT_EQ(constants.setLevelStars(prefs, 5, 2), 2);
    EXPECT_FALSE(store->hasKey("star5"));
    store->setInt("star5", 1);
    EXPECT_EQ(constants.GetLevelStars(prefs, 5), 1);
    EXPECT_EQ(constants.setLevelStars(prefs, 5, 3), 1);
}

// Saved values are found by these exact strings, including the lower-case "unlocked" of the avatar
// keys.
TEST(PrefKeys, FamiliesAreIndexThenSuffixOrPrefixThenNumber) {
    EXPECT_EQ(puckUnlockedKey(3), "3puckUnlocked");
    EXPECT_EQ(tableUnlockedKey(0), "0tableUnlocked");
    EXPECT_EQ(avatarUnlockedKey(12), "12avatarunlocked");
    EXPECT_EQ(levelKey(3), "Level3");
    EXPECT_EQ(starKey(10), "star10");
}

}  // namespace
