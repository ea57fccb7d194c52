/*
 * Checks the opponent search of the arcade scene, and the two-player scene that does without one.
 * openSearch stores the players' choices, starts a level and activates the search panel; the tests
 * then advance game time and read labels, sprites and manager state. Saved values and scene
 * patches go in before the level starts, and times count from the panel's activation.
 */
#include <set>

#include "match/avatar_finding.h"
#include "match/manager.h"
#include "match_fixture.h"

namespace {

using match_test::ArcadeMatch;

constexpr int kTutorialLevel = 0;
constexpr int kNormalLevel = 2;

std::string look(const gs::Sprite& sprite) {
    const std::string& path = sprite.path();
    const size_t slash = path.rfind('/');
    // Cuts the folder and a four-character extension from the path: for "a/avatar_2.png" the slash
    // is at 1 and the size is 14, so 8 characters from index 2 give "avatar_2". An unset sprite
    // gives "none" without cutting its path.
    return sprite ? path.substr(slash + 1, path.size() - slash - 5) : "none";
}

class Search : public ArcadeMatch {
protected:
    void openSearch(int levelNum) {
        game().prefs().setInt("avatarnum", 2);
        game().prefs().setString("P1name", "Ann");
        game().prefs().setString("P2name", "Ben");
        // The stored level counts from zero, so 4 is shown as level 5.
        game().prefs().setInt("currentLevel", 4);
        startLevel(levelNum);
        game().get("SearchPanel").setActive(true);
        game().frames(1);
    }
    std::string avatar(const std::string& path) { return look(at<gs::Image>(path).sprite); }
};

TEST_F(Search, ShowsThePlayerThenRevealsTheOpponentAfterSixSecondsAndStartsTheClockTwoLater) {
    openSearch(kNormalLevel);
    for (const char* slot : {"SearchPanel/PlayerAvatar", "Hud/PlayerAvatar", "WinPanel/PlayerAvatar", "FailedPanel/PlayerAvatar"})
        EXPECT_EQ(avatar(slot), "avatar_2") << slot;
    for (const char* label : {"Hud/PlayerName", "WinPanel/PlayerName", "FailedPanel/PlayerName"}) EXPECT_EQ(text(label), "Ann");
    EXPECT_EQ(text("Hud/PlayerLevel"), "5");
    EXPECT_EQ(manager().playerLevel, 5);
    EXPECT_TRUE(at<gs::Animation>("SearchPanel/Spinner").enabled());
    EXPECT_TRUE(at<gs::AudioSource>("SearchPanel/Wheel").isPlaying());

    // With the one frame from openSearch, 5.9 seconds stop just short of the reveal at six and the
    // next 0.2 pass it. The later 1.8 and 0.3 bracket the clock's start at eight in the same way.
    game().seconds(5.9);
    EXPECT_FALSE(shown("SearchPanel/EnemyAvatar"));
    game().seconds(0.2);
    EXPECT_TRUE(shown("SearchPanel/EnemyAvatar"));
    EXPECT_FALSE(shown("SearchPanel/Spinner"));
    EXPECT_FALSE(at<gs::AudioSource>("SearchPanel/Wheel").isPlaying());
    const std::string opponent = text("Hud/EnemyName");
    EXPECT_EQ(text("WinPanel/EnemyName"), opponent);
    EXPECT_EQ(text("FailedPanel/EnemyName"), opponent);
    EXPECT_EQ(text("Hud/EnemyLevel"), std::to_string(manager().EnemyLevel));
    EXPECT_FALSE(manager().runTime);

    game().seconds(1.8);
    EXPECT_FALSE(manager().runTime);
    game().seconds(0.3);
    EXPECT_TRUE(manager().runTime);
    EXPECT_FALSE(shown("SearchPanel"));
}

TEST_F(Search, TheOpponentIsNeverTheLastOfEachList) {
    std::set<std::string> names, avatars;
    std::set<int> levels;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // Each seed gets a fresh game, and the sets gather what was drawn. Comparing whole sets
        // proves two things: the last entry never came up, and every other entry did.
        restart(seed);
        openSearch(kNormalLevel);
        game().seconds(6.1);
        names.insert(text("Hud/EnemyName"));
        avatars.insert(avatar("Hud/EnemyAvatar"));
        levels.insert(manager().EnemyLevel);
        for (const char* slot : {"SearchPanel/EnemyAvatar", "WinPanel/EnemyAvatar", "FailedPanel/EnemyAvatar"})
            EXPECT_EQ(avatar(slot), avatar("Hud/EnemyAvatar"));
    }
    EXPECT_EQ(names, (std::set<std::string>{"Rita", "Omar"}));
    EXPECT_EQ(avatars, (std::set<std::string>{"avatar_0", "avatar_1"}));
    EXPECT_EQ(levels, (std::set<int>{7, 9}));
}

TEST_F(Search, WithEffectsOffTheWheelStaysSilent) {
    // A stored 1 turns effects off. The search must still reach its reveal, so only the sound may
    // be missing.
    game().prefs().setInt("sfx", 1);
    openSearch(kNormalLevel);
    game().seconds(6.5);
    EXPECT_TRUE(game().clipsHeard().empty());
    EXPECT_TRUE(shown("SearchPanel/EnemyAvatar"));
}

TEST_F(Search, ClosingInATutorialRunsTheTutorialIntroAgain) {
    openSearch(kTutorialLevel);
    // Passes both the reveal at six seconds and the closing at eight. The tutorial's own names
    // then replace the saved "Ann" and the drawn opponent.
    game().seconds(8.1);
    EXPECT_EQ(text("Hud/PlayerName"), "You");
    EXPECT_EQ(text("Hud/EnemyName"), "Trainer");
    EXPECT_TRUE(shown("Tutorial0"));
}

TEST_F(Search, TwoPlayerSceneShowsBothPlayersAndStartsAtOnce) {
    // The scene has to be patched before openSearch loads it. With the flag off, the clock runs
    // after a single frame and the second name comes from the saved "P2name".
    match_test::patch(scene, "Manager", "Manager", {{"aracde", false}});
    openSearch(kNormalLevel);
    EXPECT_TRUE(manager().runTime);
    EXPECT_EQ(manager().playerLevel, 5);
    EXPECT_EQ(text("Hud/PlayerLevel"), "");  // the level label belongs to the arcade bar
    for (const char* label : {"Hud/EnemyName", "WinPanel/EnemyName", "FailedPanel/EnemyName"}) EXPECT_EQ(text(label), "Ben");
    const std::string second = avatar("Hud/EnemyAvatar");
    EXPECT_NE(second, "avatar_2");
    for (const char* slot : {"SearchPanel/EnemyAvatar", "WinPanel/EnemyAvatar", "FailedPanel/EnemyAvatar"})
        EXPECT_EQ(avatar(slot), second);
    game().seconds(8.5);
    EXPECT_TRUE(shown("SearchPanel"));  // no search to close
}

}  // namespace
