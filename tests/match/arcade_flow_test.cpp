// The level kinds of the real arcade scene from set-up to leaving: labels,
// clock, panels, the progression written to the store and the coins.
#include <set>

#include <gtest/gtest.h>

#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;
using gs::test::PrefInts;

// How long the opponent search holds back the clock on levels that show one.
constexpr double kSearchSeconds = 8.0;
// Wait between the end of a match by win or loss and its panel. A time over opens its panel
// without this wait.
constexpr double kPanelDelay = 2.0;
const char* const kSearchPanel = "Canvas/SearchPanel";
const char* const kTopBar = "Canvas/TopGameplay";
const char* const kMatchLabel = "Canvas/TopBar/MatchLabel";
const char* const kWinPanel = "Canvas/WinPanel";
const char* const kLossPanel = "Canvas/LossPanel";
const char* const kBonusPanel = "Canvas/BonusPanel";
const char* const kPanels[] = {kWinPanel, kLossPanel, kBonusPanel};

// Pieces reach a half as if shot there.
void sendOver(ArcadeTable& table, bool opponents, float y) {
    // The flag picks the side whose pieces move. The two frames let the match react to the new
    // positions before the caller checks it.
    table.placeAll(opponents, y);
    table.game().frames(2);
}

// Normal and tutorial levels are won in the far half; a bonus level by playing every puck once.
void win(ArcadeTable& table) {
    if (!table.manager().bonus) return sendOver(table, false, 0.3f);
    // Pressing and releasing without a drag is enough to play a puck here.
    for (DragObject* d : table.pucks(false)) {
        table.press(d->gameObject().name());
        table.release();
    }
    // Each release counts 1.5 s later.
    for (int frame = 0; frame < 120 && table.manager().runTime; ++frame) table.game().frames(1);
}

// The opposite of a normal win: the opponent's pieces go to the near half.
void lose(ArcadeTable& table) { sendOver(table, true, -2.0f); }

// Counting the panels on show, rather than asking for one, also catches a second panel opened
// along with the right one.
int panelsShown(ArcadeTable& table) {
    int shown = 0;
    for (const char* panel : kPanels) shown += table.shown(panel);
    return shown;
}

// Levels without a search already have their clock running and skip the wait. A failed ASSERT
// leaves just this helper, and the calling test carries on.
void startPlaying(ArcadeTable& table) {
    if (!table.manager().runTime) table.game().seconds(kSearchSeconds + 0.1);
    ASSERT_TRUE(table.manager().runTime);
}

// One level kind with the store it starts from and what a win must lead to. Where panel is null
// the leaving fields are null too and are not read.
struct WinCase {
    const char* kind;
    PrefInts before;
    const char* label;
    bool searchFirst;
    const char* panel;      // nullptr: the arcade scene reloads instead
    const char* leaveBy;    // the panel's button that leaves
    const char* leavesFor;  // the scene it opens: Menu the menu, Continue the next match
    PrefInts after;         // the keys once the panel is up
    int coinsForLeaving;
};

// In the level-up row a win adds 10 to a score of 25. The 35 pass the target of 30, so 5 are
// carried over, currentLevel goes from 2 to 3 and the next target is 60. Tutorial and bonus wins
// move levelNum on but leave levelScore and matchNum at 0.
TEST(ArcadeFlow, EachLevelKindIsWonThroughItsOwnSteps) {
    // A bonus win pays nothing; a stored balance keeps the menu from seeding its first 200 coins.
    const WinCase cases[] = {
        {"tutorial", {{"levelNum", 0}}, "Tutorial", false, nullptr, nullptr, nullptr,
         {{"levelNum", 1}, {"levelScore", 0}, {"matchNum", 0}, {"nextLevelScore", 30}, {"currentLevel", 0}}, 0},
        {"first match", {{"levelNum", 2}}, "Match 1", true, kWinPanel, "Canvas/WinPanel/Card/Menu", "menu",
         {{"levelNum", 3}, {"levelScore", 10}, {"matchNum", 1}, {"nextLevelScore", 30}, {"currentLevel", 0}}, 50},
        {"level-up",
         {{"levelNum", 5}, {"matchNum", 4}, {"levelScore", 25}, {"nextLevelScore", 30}, {"currentLevel", 2}},
         "Match 5", true, kWinPanel, "Canvas/WinPanel/Card/Continue", "arcade",
         {{"levelNum", 6}, {"levelScore", 5}, {"matchNum", 5}, {"nextLevelScore", 60}, {"currentLevel", 3}}, 50},
        {"bonus", {{"levelNum", 4}, {"totalCoins", 0}}, "Bouns Round", false, kBonusPanel, "Canvas/BonusPanel/Card/Continue", "arcade",
         {{"levelNum", 5}, {"levelScore", 0}, {"matchNum", 0}, {"nextLevelScore", 30}, {"currentLevel", 0}}, 0},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.kind);
        ArcadeTable table(c.before);
        // Belongs to the scene loaded now. A tutorial win reloads the scene, so the branch for it
        // must not use this reference after the reload.
        Manager& manager = table.manager();
        EXPECT_EQ(table.text(kMatchLabel), c.label);
        EXPECT_EQ(table.shown(kSearchPanel), c.searchFirst);
        EXPECT_EQ(manager.runTime, !c.searchFirst);
        EXPECT_EQ(table.shown(kTopBar), !manager.bonus);
        startPlaying(table);

        win(table);
        EXPECT_FALSE(manager.runTime);
        EXPECT_TRUE(table.shown("Celebration"));
        // Stops at 1.9 s, and the 0.2 s that follow reach 2.1 s, so the two checks enclose the
        // two-second mark.
        table.game().seconds(kPanelDelay - 0.1);
        EXPECT_EQ(panelsShown(table), 0) << "the panel waits two seconds";
        if (!c.panel) {
            // The progress has to be stored before the reload, because the new scene chooses its
            // level from it.
            for (const auto& [key, value] : c.after) EXPECT_EQ(table.pref(key.c_str()), value) << key << " at once";
            table.game().seconds(0.2);
            EXPECT_EQ(table.game().engine().scenes().currentName(), "arcade");
            EXPECT_TRUE(table.game().find("Tutorial2")) << "the reloaded scene plays the next level";
            EXPECT_EQ(table.pref("totalCoins"), 0);
            continue;
        }
        table.game().seconds(0.2);
        EXPECT_TRUE(table.shown(c.panel));
        EXPECT_EQ(panelsShown(table), 1);
        EXPECT_EQ(table.game().timesHeard("complete"), 1);
        for (const auto& [key, value] : c.after) EXPECT_EQ(table.pref(key.c_str()), value) << key;

        table.click(c.leaveBy);
        // This is the whole balance, not the amount added; the two agree because no case starts
        // with coins.
        EXPECT_EQ(table.pref("totalCoins"), c.coinsForLeaving);
        EXPECT_EQ(table.game().engine().scenes().currentName(), c.leavesFor);
    }
}

TEST(ArcadeFlow, AWinOfTheLastLevelGoesOnWithALaterOneButNeverTheLast) {
    // The next level is drawn at random, so several seeds are tried and a range is checked instead
    // of one value.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        ArcadeTable table({{"levelNum", 9}}, seed);
        startPlaying(table);
        win(table);
        table.game().seconds(kPanelDelay + 0.1);
        EXPECT_GE(table.pref("levelNum"), 3);
        EXPECT_LE(table.pref("levelNum"), 8);
    }
}

TEST(ArcadeFlow, TheWinPanelShowsBothSidesTheirLevelsAndStarsTwinklingOneAtATime) {
    ArcadeTable table({{"levelNum", 2}, {"currentLevel", 6}});
    startPlaying(table);
    // Read after the search, when the opponent is settled, to show that the win panel names the
    // same one.
    const std::string opponent = table.text("Canvas/TopGameplay/EnemySide/Name");
    win(table);
    table.game().seconds(kPanelDelay + 0.1);
    // The label is one above the stored currentLevel: 6 is shown as 7.
    EXPECT_EQ(table.text("Canvas/WinPanel/Card/Versus/PlayerLevel"), "7");
    EXPECT_EQ(table.text("Canvas/WinPanel/Card/Versus/EnemyLevel"), std::to_string(table.manager().EnemyLevel));
    EXPECT_EQ(table.text("Canvas/WinPanel/Card/Versus/EnemyName"), opponent);
    EXPECT_FALSE(opponent.empty());

    // With a delay of 4 a star shows until the next frame or for one second.
    std::vector<gs::Image*> stars;
    for (int i = 0; i < 6; ++i)
        stars.push_back(&table.game().component<gs::Image>("Canvas/WinPanel/Card/Stars/Star" + std::to_string(i)));
    // Returns the star on show, or null in a gap between stars, and fails if two are lit together.
    const auto lit = [&] {
        gs::Image* on = nullptr;
        for (gs::Image* s : stars)
            if (s->isActiveAndEnabled()) {
                EXPECT_FALSE(on) << "one star at a time";
                on = s;
            }
        return on;
    };
    std::set<gs::Image*> seen;
    gs::Image* showing = lit();
    int shownFrames = -1;  // the star already lit is not timed
    // Thirty seconds at 60 frames a second.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        table.game().frames(1);
        gs::Image* now = lit();
        if (now == showing) {
            // Only a star whose first frame was seen is counted; -1 marks a gap or the star that
            // was already lit at the start.
            if (now && shownFrames >= 0) ++shownFrames;
            continue;
        }
        // The star on show has changed, so the previous one's count is complete and can be
        // checked.
        if (showing && shownFrames >= 0) {
            EXPECT_TRUE(shownFrames <= 1 || (shownFrames >= 59 && shownFrames <= 61)) << shownFrames << " frames";
        }
        showing = now;
        // The frame on which a star appears counts as its first. One lit from frame 100 to 159
        // goes from 1 to 60 and is checked at frame 160.
        shownFrames = now ? 1 : -1;
        if (now) seen.insert(now);
    }
    EXPECT_GE(seen.size(), 3u) << "stars are drawn at random";
}

// One way to fail a level, with the panel, text and sound it must give.
struct LossCase {
    const char* kind;
    int levelNum;
    bool byScore;  // else the clock runs out
    const char* panel;
    const char* line;  // the loss panel's reason, or the bonus panel's coin count
    const char* sound;
};

TEST(ArcadeFlow, ALossOrTimeOverKeepsTheLevelAndOpensItsPanel) {
    const LossCase cases[] = {
        {"match lost", 2, true, kLossPanel, "Match Loose", "normalover"},
        {"tutorial out of time", 0, false, kLossPanel, "Time Over", "timeover"},
        {"bonus out of time", 4, false, kBonusPanel, "Coins Collected 0", "timeover"},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.kind);
        ArcadeTable table({{"levelNum", c.levelNum}});
        Manager& manager = table.manager();
        startPlaying(table);
        if (c.byScore) {
            lose(table);
            EXPECT_TRUE(manager.gameOver);
            table.game().seconds(kPanelDelay - 0.1);
            EXPECT_EQ(panelsShown(table), 0);
            table.game().seconds(0.2);
        } else {
            // manager.time is what is left on the clock, so this runs just past zero. The panel
            // must be up at once, without the two-second delay.
            table.game().seconds(manager.time + 0.05);
            EXPECT_TRUE(manager.timeOver);
            EXPECT_FALSE(manager.gameOver);
        }
        EXPECT_FALSE(manager.runTime);
        EXPECT_TRUE(table.shown(c.panel));
        EXPECT_EQ(panelsShown(table), 1);
        // Compares pointers, not text, which works because the cases use the same kBonusPanel
        // constant.
        const char* lineLabel = c.panel == kBonusPanel ? "Canvas/BonusPanel/Card/Collected" : "Canvas/LossPanel/Card/Status";
        EXPECT_EQ(table.text(lineLabel), c.line);
        EXPECT_EQ(table.game().timesHeard(c.sound), 1);
        // The same level is played again, and an unwon match is not counted.
        EXPECT_EQ(table.pref("levelNum"), c.levelNum);
        EXPECT_EQ(table.pref("matchNum"), 0);
    }
}

TEST(ArcadeFlow, TheWarningSoundsOnceFromTenSecondsLeftAndStopsAtTimeOver) {
    ArcadeTable table({{"levelNum", 0}});  // 60 s, the clock runs at once
    Manager& manager = table.manager();
    gs::AudioSource& warning = table.game().component<gs::AudioSource>("Manager/TimerSound");
    // Leaves 10.1 s of the 60, just above the threshold.
    table.game().seconds(49.9);
    EXPECT_FALSE(warning.isPlaying());
    EXPECT_EQ(table.game().timesHeard("warning"), 0);
    while (manager.time > 10.0f) table.game().frames(1);
    EXPECT_TRUE(warning.isPlaying()) << "started on the first frame at or below ten seconds";
    EXPECT_TRUE(manager.playTimeSound);
    EXPECT_EQ(table.text("Canvas/TopBar/Clock/Timer"), "10");
    table.game().seconds(10.1);
    EXPECT_TRUE(manager.timeOver);
    EXPECT_FALSE(warning.isPlaying());
    EXPECT_EQ(warning.volume, 0.0f);
    // Still one after ten seconds below the threshold: the sound is started once, not on each
    // frame.
    EXPECT_EQ(table.game().timesHeard("warning"), 1);
    EXPECT_EQ(table.text("Canvas/TopBar/Clock/Timer"), "0");
}

// After time over too, so the score shown can no longer pass the target behind "Time Over".
TEST(ArcadeFlow, PucksFreezeJustAfterAMatchEnds) {
    enum class End { Win, Loss, TimeOver };
    struct Case {
        End end;
        int levelNum;  // the clock runs out only where no opponent wins first
    };
    const Case cases[] = {{End::Win, 2}, {End::Loss, 2}, {End::TimeOver, 0}};
    for (const auto& [end, levelNum] : cases) {
        SCOPED_TRACE(static_cast<int>(end));
        ArcadeTable table({{"levelNum", levelNum}});
        startPlaying(table);
        // Gathers the pucks of both sides before the match ends, since all of them must freeze.
        const std::vector<DragObject*> all = table.game().world().findObjectsOfType<DragObject>();
        // Counts the pucks whose body is kinematic, which means that forces and collisions no
        // longer move it.
        const auto frozen = [&] {
            int count = 0;
            for (DragObject* d : all) count += d->rb2d->isKinematic;
            return count;
        };
        if (end == End::Win) win(table);
        if (end == End::Loss) lose(table);
        if (end == End::TimeOver) table.game().seconds(table.manager().time + 0.05);
        // The freeze must come between this check and the next one 0.2 s later, not on the frame
        // the match ends.
        table.game().seconds(0.2);
        EXPECT_EQ(frozen(), 0) << "not yet";
        table.game().seconds(0.2);
        EXPECT_EQ(frozen(), static_cast<int>(all.size()));
    }
}

}  // namespace

namespace {

// Where no search is shown, the names and levels it would fill are written all the same.
TEST(ArcadeFlow, EveryLevelKindShowsBothSidesNamesAndLevels) {
    struct Case {
        const char* kind;
        int levelNum;
        const char* opponentInBar;  // nullptr: the drawn opponent
    };
    const Case cases[] = {{"tutorial", 0, "Trainer"}, {"bonus", 4, nullptr}, {"normal", 2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ArcadeTable table({{"levelNum", c.levelNum}, {"currentLevel", 4}});
        startPlaying(table);
        table.game().seconds(table.manager().time + 0.1);  // the loss panel's labels are written at time over
        const Manager& manager = table.manager();
        // One above the stored currentLevel of 4.
        EXPECT_EQ(manager.playerLevel, 5);
        EXPECT_GT(manager.EnemyLevel, 0);
        const std::string opponent = table.text("Canvas/LossPanel/Card/Versus/EnemyName");
        EXPECT_FALSE(opponent.empty());
        // The win panel never opens here, yet its labels must be filled in.
        EXPECT_EQ(table.text("Canvas/WinPanel/Card/Versus/EnemyName"), opponent);
        // A tutorial's bar shows a fixed name, while its panels carry the drawn opponent's.
        EXPECT_EQ(table.text("Canvas/TopGameplay/EnemySide/Name"), c.opponentInBar ? c.opponentInBar : opponent);
        EXPECT_EQ(table.text("Canvas/TopGameplay/PlayerSide/LevelBadge/Level"), "5");
        EXPECT_EQ(table.text("Canvas/TopGameplay/EnemySide/LevelBadge/Level"), std::to_string(manager.EnemyLevel));
        EXPECT_EQ(table.text("Canvas/LossPanel/Card/Versus/PlayerLevel"), "5");
        EXPECT_EQ(table.text("Canvas/LossPanel/Card/Versus/EnemyLevel"), std::to_string(manager.EnemyLevel));
    }
}

}  // namespace

// A bonus round hides the scores but keeps the bar's clock and label, and
// counts the coins picked up where the player's side was.
TEST(ArcadeFlow, TheBonusRoundsBarKeepsTheClockAndCountsTheCoins) {
    const char* const tally = "Canvas/TopBar/BonusCoins/Shown";
    // Level 4 is the bonus round; level 2 is the contrast, where the tally must stay hidden.
    for (const int level : {4, 2}) {
        SCOPED_TRACE(level);
        ArcadeTable table({{"levelNum", level}});
        startPlaying(table);
        const bool bonus = table.manager().bonus;
        EXPECT_EQ(bonus, level == 4);
        EXPECT_TRUE(table.shown("Canvas/TopBar/Clock/Timer"));
        EXPECT_EQ(table.shown(tally), bonus);
        // Set directly instead of by picking up coins; the bar takes over the number within the
        // next frame.
        table.manager().coinsCollected = 3;
        table.game().frames(1);
        if (bonus) {
            EXPECT_EQ(table.text(std::string(tally) + "/Amount"), "3");
        }
    }
}
