/*
 * Starts levels through the ArcadeMatch fixture and reads back what the manager set up: clock,
 * panels, names, looks and hurdles. Prefs and scene patches have to be in place before start or
 * startLevel, because those load the scene from the JSON and run its first frame. Tests that loop
 * over cases or seeds call restart for a new game each round. The scene JSON belongs to the
 * fixture and restart leaves it alone, so a patched field keeps its value until it is patched
 * again.
 */
#include <set>

#include "match/manager.h"
#include "match_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

using match_test::ArcadeMatch;

// Values for the levelNum pref when the fixture's own levels list is in use. Tests that patch in a
// list of one level start level 0 instead.
constexpr int kTutorialLevel = 0;
constexpr int kNormalLevel = 2;
constexpr int kBonusLevel = 3;

// Cuts a sprite path down to its bare file name. For "a/puck_1.png" the size is 12 and the slash
// is at 1, so 12 - 1 - 5 = 6 characters remain, "puck_1"; the 5 covers the zero-based slash and a
// four-character extension. Without a slash, npos + 1 wraps to 0 and the arithmetic still holds.
std::string look(const gs::Sprite& sprite) {
    const std::string& path = sprite.path();
    const size_t slash = path.rfind('/');
    return sprite ? path.substr(slash + 1, path.size() - slash - 5) : "none";
}

TEST_F(ArcadeMatch, EachLevelKindSetsUpItsClockBarAndLabel) {
    struct Case {
        const char* levelFile;
        const char* label;
        bool clockRuns, bonus, topBar, startScreen;
        float time;
    };
    const Case cases[] = {
        {"normal.json", "Match 1", false, false, true, true, 60.0f},
        {"tutorial.json", "Tutorial", true, false, true, false, 30.0f},
        {"bonus.json", "Bouns Round", true, true, false, false, 20.0f},
        {"tutorialbonus.json", "Tutorial", true, false, true, false, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelFile);
        restart();
        // The patch replaces the whole levels array, so index 0 is this case's level whatever the
        // round before put there.
        match_test::patch(scene, "Manager", "Manager", {{"levels", {match_test::level(c.levelFile)}}});
        startLevel(0);
        EXPECT_EQ(text("Hud/MatchNum"), c.label);
        EXPECT_EQ(manager().runTime, c.clockRuns);
        EXPECT_EQ(manager().bonus, c.bonus);
        EXPECT_EQ(shown("TopGameplay"), c.topBar);
        EXPECT_EQ(shown("StartScreen"), c.startScreen);
        EXPECT_NEAR(manager().time, c.time, 0.02f);  // a running clock has had one frame
        EXPECT_EQ(manager().requriedToWin, manager().currentLevelInfo->totalPieces);
    }
}

// The null parent shows that the level stands at the scene root, so no other object's transform
// moves it.
TEST_F(ArcadeMatch, TheLevelIsCreatedAtTheSpawningPosition) {
    startLevel(kNormalLevel);
    const LevelInfo& level = *manager().currentLevelInfo;
    EXPECT_EQ(level.gameObject().transform().position(), glm::vec3(0, 1, 0));
    EXPECT_EQ(level.gameObject().parent(), nullptr);
}

// A tutorial or bonus level lost on the clock opens the panel its own bonus flag names.
TEST_F(ArcadeMatch, ATutorialBonusLevelIsATutorialUntilItIsLost) {
    match_test::patch(scene, "Manager", "Manager", {{"levels", {match_test::level("tutorialbonus.json")}}});
    startLevel(0);
    // Runs the clock out by hand instead of playing through the level's 30 seconds; the next frame
    // then sees the loss.
    manager().time = 0.0f;
    game().frames(1);
    EXPECT_TRUE(shown("BonusPanel"));
    EXPECT_FALSE(shown("FailedPanel"));
}

TEST_F(ArcadeMatch, TutorialIntroShowsThePictureForThreeSecondsAndNamesTheTrainer) {
    startLevel(kTutorialLevel);
    EXPECT_TRUE(shown("Tutorial0"));
    EXPECT_FALSE(shown("Tutorial1"));
    EXPECT_EQ(text("Hud/PlayerName"), "You");
    EXPECT_EQ(text("Hud/EnemyName"), "Trainer");
    EXPECT_EQ(look(at<gs::Image>("Hud/PlayerAvatar").sprite), "avatar_0");
    EXPECT_EQ(look(at<gs::Image>("Hud/EnemyAvatar").sprite), "avatar_1");
    // Compares the whole list, so a second clip or a repeated one fails as well.
    EXPECT_EQ(game().clipsHeard(), std::vector<std::string>{"start"});
    // The two waits bracket the three seconds: the picture is still up after 2.9 and gone after
    // 3.1.
    game().seconds(2.9);
    EXPECT_TRUE(shown("Tutorial0"));
    game().seconds(0.2);
    EXPECT_FALSE(shown("Tutorial0"));
}

TEST_F(ArcadeMatch, TutorialIntroDoesNothingOutsideTutorials) {
    startLevel(kNormalLevel);
    // Called directly, so that showTutorial itself has to turn away a level that is no tutorial.
    manager().showTutorial();
    EXPECT_EQ(text("Hud/PlayerName"), "");
    EXPECT_FALSE(shown("Tutorial0"));
    EXPECT_TRUE(game().clipsHeard().empty());
}

TEST_F(ArcadeMatch, TutorialWinAdvancesAtOnceAndReloadsTheArcadeWithoutAPanel) {
    game().prefs().setInt("totalCoins", 0);
    startLevel(kTutorialLevel);
    // One call wins the tutorial without any score being prepared. The level number moves on
    // within that call, while the reload takes about two seconds more.
    manager().addCurrentScore();
    EXPECT_EQ(pref("levelNum"), kTutorialLevel + 1);
    EXPECT_EQ(pref("matchNum"), 0);  // tutorials carry no match flag
    game().seconds(1.9);
    // Checked just before the reload, since the new scene would hide whether a panel had opened in
    // the old one.
    EXPECT_FALSE(shown("WinPanel"));
    game().seconds(0.2);
    EXPECT_EQ(game().engine().scenes().currentIndex(), 2);
    EXPECT_EQ(pref("totalCoins"), 0);
}

TEST_F(ArcadeMatch, PucksAndTableWearTheChosenLooksAndTheOpponentADifferentOne) {
    std::set<std::string> opponentLooks;
    // The opponent's look is drawn at random, so one seed proves little. Twelve fixed seeds reach
    // both possible looks and give the same result on each run.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        restart(seed);
        // Set again each round because restart builds a new game.
        game().prefs().setInt("puckNum", 1);
        game().prefs().setInt("tablenum", 1);
        startLevel(kNormalLevel);
        const LevelInfo& level = *manager().currentLevelInfo;
        const std::string opponent = look(at<gs::Image>("Hud/EnemyLogo").sprite);
        opponentLooks.insert(opponent);
        EXPECT_EQ(look(at<gs::Image>("Hud/PlayerLogo").sprite), "puck_1");
        for (const auto& puck : level.playerPucks) EXPECT_EQ(look(puck->sprite), "puck_1");
        // Two player pucks: the third opponent puck keeps its template look.
        EXPECT_EQ(look(level.enemyPucks[0]->sprite), opponent);
        EXPECT_EQ(look(level.enemyPucks[1]->sprite), opponent);
        EXPECT_EQ(look(level.enemyPucks[2]->sprite), "none");
        EXPECT_EQ(look(level.table->sprite), "table_1");
    }
    // Drawn from all but the last look, never the player's.
    EXPECT_EQ(opponentLooks, (std::set<std::string>{"puck_0", "puck_2"}));
}

// Here the lists are uneven the other way round: three player pucks and one opponent puck. Set-up
// has to stop at the shorter list and log a warning. No puckNum is set, so the player pucks wear
// look 0.
TEST_F(ArcadeMatch, AShortOpponentPuckListDressesTheOnesThatExist) {
    match_test::patch(scene, "Manager", "Manager", {{"levels", {match_test::level("uneven.json")}}});
    startLevel(0);
    const LevelInfo& level = *manager().currentLevelInfo;
    for (const auto& puck : level.playerPucks) EXPECT_EQ(look(puck->sprite), "puck_0");
    EXPECT_EQ(look(level.enemyPucks[0]->sprite), look(at<gs::Image>("Hud/EnemyLogo").sprite));
    EXPECT_TRUE(logged(gs::Log::Level::Warning, "1 enemyPucks for 3 playerPucks"));
}

// The usual draw leaves out the last look and the player's own. With a single look, or with two
// while the player wears look 0, that leaves nothing to draw, and redrawing until a look fits
// would never end. The first two cases expect a fallback: the only look there is, or the last one.
// In the third, look 0 is still free.
TEST_F(ArcadeMatch, TooFewPuckLooksNeverStallTheSetUp) {
    struct Case {
        std::vector<std::string> looks;
        int puckNum;
        const char* wantOpponent;
    };
    const std::string sprites = std::string(gs::test::TestGame::kTestData) + "/match/sprites/";
    const Case cases[] = {
        {{sprites + "puck_0.png"}, 0, "puck_0"},
        {{sprites + "puck_0.png", sprites + "puck_1.png"}, 0, "puck_1"},
        {{sprites + "puck_0.png", sprites + "puck_1.png"}, 1, "puck_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looks.size());
        restart();
        match_test::patch(scene, "Manager", "Manager", {{"puckSprites", c.looks}});
        game().prefs().setInt("puckNum", c.puckNum);
        startLevel(kNormalLevel);
        EXPECT_EQ(look(at<gs::Image>("Hud/EnemyLogo").sprite), c.wantOpponent);
    }
}

TEST_F(ArcadeMatch, AMissingLevelTemplateIsLoggedAndTheSceneGoesOn) {
    match_test::patch(scene, "Manager", "Manager", {{"levels", gs::Json::array()}});
    startLevel(0);
    EXPECT_FALSE(manager().currentLevelInfo);
    // Later frames must also cope with currentLevelInfo being null.
    game().frames(3);
    EXPECT_TRUE(logged(gs::Log::Level::Error, "levels, which is empty"));
}

// Each seed must show exactly one hurdle, and the ten seeds together must reach both of the first
// two. The clock holds 90 seconds but does not run yet.
TEST_F(ArcadeMatch, TwoPlayerSetUpShowsOneHurdleButNeverTheLast) {
    std::set<std::string> shownHurdles;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        restart(seed);
        match_test::patch(scene, "Manager", "Manager", {{"aracde", false}});
        // Uses start rather than startLevel, so levelNum stays unset in this mode.
        start();
        int count = 0;
        for (const char* hurdle : {"Hurdle0", "Hurdle1", "Hurdle2"})
            if (shown(hurdle)) {
                ++count;
                shownHurdles.insert(hurdle);
            }
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(shown("TopGameplay"));
        EXPECT_FALSE(manager().runTime);
        EXPECT_FLOAT_EQ(manager().time, 90.0f);
        EXPECT_EQ(game().clipsHeard(), std::vector<std::string>{"start"});
    }
    EXPECT_EQ(shownHurdles, (std::set<std::string>{"Hurdle0", "Hurdle1"}));
}

}  // namespace
