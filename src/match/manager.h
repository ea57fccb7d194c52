/*
 * Declares the outcome of a match and the component that runs it, whose method bodies are spread
 * over several source files sharing the state below. Puck controllers report pieces through the
 * score methods, which may decide the match; the clock may decide it too. The end steps then
 * record the result, commit arcade progress and open a panel, and the panel's buttons leave the
 * scene. Members are also registered under string names, some of which are used for delayed calls,
 * so method names and strings belong together.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "match/level_info.h"
#include "match/required_refs.h"
#include "progress/opponent_strength.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world_instance.h"
#include "platform/data/template.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// How a match was decided: by the first target reached, or by the clock.
enum class MatchResult { undecided, won, lost, timeOver };
// A new MatchResult value needs its pair here as well, since this list is written by hand.
inline std::vector<std::pair<MatchResult, const char*>> enumNames(MatchResult) {
    return {{MatchResult::undecided, "undecided"}, {MatchResult::won, "won"}, {MatchResult::lost, "lost"},
            {MatchResult::timeOver, "timeOver"}};
}

// Runs one match: set-up from a level template (arcade), the clock, both
// scores and their bars, the end of the match and its panels, the level
// progression, the win's coins, the match's sound effects and its buttons.
// The same class serves the arcade scene (`aracde` set) and the two-player scene.
class Manager : public gs::Behaviour {
public:
    // Set by awake to this manager.
    static constexpr gs::WorldInstance<Manager> instance{};

    // Scene references.
    std::vector<gs::Template> levels;
    gs::Ref<gs::GameObject> spawningPos;
    std::vector<gs::Ref<gs::GameObject>> Hurdles;
    std::vector<gs::Sprite> puckSprites;
    std::vector<gs::Sprite> tables;
    std::vector<gs::Ref<gs::Image>> tutorials;
    gs::Sprite playerAvatar;
    gs::Sprite enemyAvatar;
    gs::Ref<gs::Image> gameplayPlayerAvatr, gameplayEnemyAvatr;
    gs::Ref<gs::Image> scorePlayerLogo, scoreEnemyLogo;
    // The fill images of the two bars. They differ only by a capital letter from the number labels
    // on the next line, so take care which one is meant.
    gs::Ref<gs::Image> playerScore, enemyScore;
    gs::Ref<gs::Text> PlayerScore, EnemmyScore;  // optional
    // `timer` is rewritten in every update, so text put there by other code does not last.
    gs::Ref<gs::Text> timer, matchNum;
    gs::Ref<gs::Text> playerNameInGame, enemyNameInGame;
    // Written only in the arcade, just before the end panel is shown.
    gs::Ref<gs::Text> winPlayerNum, winEnemyNum, loosePlayerNum, looseEnemyNum;
    // `loosestatus` reads "Match Loose" after a loss on score and "Time Over" or "Draw" when the
    // clock ends the match.
    gs::Ref<gs::Text> loosestatus, coinCollectedBonus;
    // Two-player scene, optional: the win panel's title and the line under each panel's featured name.
    gs::Ref<gs::Text> winstatus, winBeat, looseBeat;
    gs::Ref<gs::Button> rewardedAd;
    // `failedPAnel` is more than the loser's panel: with two players it also shows a draw, and a
    // time-out in which the second player led.
    gs::Ref<gs::GameObject> winPanel, failedPAnel, bonusPanel;
    gs::Ref<gs::GameObject> startScreen, topGameplay, celebParticles;
    gs::Template coinsParticles;
    // Kept apart from `sfxPlayer`, so that stopping and muting the warning leaves the other
    // effects alone.
    gs::Ref<gs::AudioSource> timerSound;
    // The two on the second line do not go through playEffect: enableLoosePanel picks one of them
    // by `timeOver` and plays it at the volume the source already has.
    gs::AudioClip CompleteSound, StartSound, coinSound, collideSound, opponentSideSound, whooshSound, tapSound,
        timeOverSfx, normalOverSfx;

    // Tuning values.
    bool aracde = false;
    // Coins paid by levelsAddition for an arcade win, except on a tutorial or bonus level.
    int winniggScoreAdd = 0;
    // Level points for a win, added only when the level has `match` set.
    int scoreAddition = 0;
    // Added to the saved threshold at each level-up. With 90 points, a threshold of 100 and a gain
    // of 30, the score reaches 120, 20 carry over, the level rises by one and the threshold
    // becomes 100 plus this value. One win gives at most one level-up.
    int NextLevelScore = 0;
    float time = 0.0f;  // seconds left

    // Run-time state.
    gs::Ref<gs::AudioSource> sfxPlayer;
    // May be null, so test it before use. Without it an arcade win still pays its coins and moves
    // the level on, but earns no level points.
    gs::Ref<LevelInfo> currentLevelInfo;
    // The target for both sides. It is also the upper limit of both scores and the full length of
    // both bars, so changing it during a match calls for redrawing the bars.
    int requriedToWin = 0;
    // Change the two scores through the add and remove methods, which keep them within range and
    // update the label and the bar.
    int currentScorePlayer = 0;
    int currentEnemyScore = 0;
    // Shown on the bonus panel. The coins that levelsAddition pays come from `winniggScoreAdd`,
    // not from here.
    int coinsCollected = 0;
    // Both levels are shown on the end panels. levelsAddition raises the saved level only and
    // leaves this copy as it was.
    int playerLevel = 0;
    int EnemyLevel = 0;
    // The clock counts down only while this is set; awake and each way of ending the match clear
    // it.
    bool runTime = false;
    // The end panels do not read this one: they ask the `bonus` of `currentLevelInfo`.
    bool bonus = false;
    // Set by a loss on score and by an arcade win; a time-out sets `timeOver` instead. To ask
    // whether a match is decided in any way, use `result`.
    bool gameOver = false;
    // Set only when the clock itself decided the match, not when it ran out after a decision by
    // score.
    bool timeOver = false;
    // Latched when the warning starts, as update would otherwise start it again in every frame of
    // the last ten seconds.
    bool playTimeSound = false;
    // Makes the reward of DoubleScore a single payment, even if its event arrives twice.
    bool screAdded = false;
    MatchResult result = MatchResult::undecided;  // set once, by whatever ended the match first
    OpponentStrength strength = OpponentStrength::Normal;  // what the arcade's opponent plays at
    bool strengthEased = false;                            // one step easier after two losses in a row

    void awake() override;
    void start() override;
    void update() override;

    // Scores, called by the puck controllers.
    void addCurrentScore();
    void removeCurrentScore();
    void addEnemyCurrentScore();
    void removeEnemyScore();

    // Sound effects, heard only while "sfx" reads 0.
    static bool effectsOn(const gs::PrefStore& prefs);
    void UISound();
    void startSound();
    void completeSound();
    void coinSOund();
    void collidingSound();
    void opponentSideSounterd();
    void whooshSOundlplay();

    // End of the match.
    void enableWinPanel();
    void enableLoosePanel();
    // Loads the gameplay scene again after a tutorial win, in place of a win panel.
    void tuorialscene();
    // Not repeatable: each call moves the saved level on and may pay coins and points again, so it
    // must run once per win. Its writes share one transaction, and new ones that belong to a win
    // should go inside it.
    void levelsAddition();

    // Buttons and the advertising manager's call-back.
    void onclickContinue();
    // Loads the main menu, just as loadMainMenu does; playArcadeLevel is the one that loads the
    // gameplay scene.
    void loadArcadeScene();
    void loadMainMenu();
    // The arcade scene again: the next level after a win, the same level after a loss.
    void playArcadeLevel();
    // Hides the reward button when there is no ads manager or the ad cannot be shown. The coins
    // are not paid here but by DoubleScore, once the reward is credited.
    void rewrdedAd();
    // Runs on the DoubleRewardCredited event that awake subscribes to. It pays a fixed 20 coins,
    // whatever the win paid: a win worth 50 comes to 70, not 100.
    void DoubleScore();

    void showTutorial();
    void offTutorial();

    template <class T> static void describe(T& t) {
        t.field("levels", &Manager::levels);
        t.field("spawningPos", &Manager::spawningPos);
        t.field("Hurdles", &Manager::Hurdles);
        t.field("puckSprites", &Manager::puckSprites);
        t.field("tables", &Manager::tables);
        t.field("tutorials", &Manager::tutorials);
        t.field("playerAvatar", &Manager::playerAvatar);
        t.field("enemyAvatar", &Manager::enemyAvatar);
        t.field("gameplayPlayerAvatr", &Manager::gameplayPlayerAvatr);
        t.field("gameplayEnemyAvatr", &Manager::gameplayEnemyAvatr);
        t.field("scorePlayerLogo", &Manager::scorePlayerLogo);
        t.field("scoreEnemyLogo", &Manager::scoreEnemyLogo);
        t.field("playerScore", &Manager::playerScore);
        t.field("enemyScore", &Manager::enemyScore);
        t.field("PlayerScore", &Manager::PlayerScore);
        t.field("EnemmyScore", &Manager::EnemmyScore);
        t.field("timer", &Manager::timer);
        t.field("matchNum", &Manager::matchNum);
        t.field("playerNameInGame", &Manager::playerNameInGame);
        t.field("enemyNameInGame", &Manager::enemyNameInGame);
        t.field("winPlayerNum", &Manager::winPlayerNum);
        t.field("winEnemyNum", &Manager::winEnemyNum);
        t.field("loosePlayerNum", &Manager::loosePlayerNum);
        t.field("looseEnemyNum", &Manager::looseEnemyNum);
        t.field("loosestatus", &Manager::loosestatus);
        t.field("winstatus", &Manager::winstatus);
        t.field("winBeat", &Manager::winBeat);
        t.field("looseBeat", &Manager::looseBeat);
        t.field("coinCollectedBonus", &Manager::coinCollectedBonus);
        t.field("rewardedAd", &Manager::rewardedAd);
        t.field("winPanel", &Manager::winPanel);
        t.field("failedPAnel", &Manager::failedPAnel);
        t.field("bonusPanel", &Manager::bonusPanel);
        t.field("startScreen", &Manager::startScreen);
        t.field("topGameplay", &Manager::topGameplay);
        t.field("celebParticles", &Manager::celebParticles);
        t.field("coinsParticles", &Manager::coinsParticles);
        t.field("timerSound", &Manager::timerSound);
        t.field("CompleteSound", &Manager::CompleteSound);
        t.field("StartSound", &Manager::StartSound);
        t.field("coinSound", &Manager::coinSound);
        t.field("collideSound", &Manager::collideSound);
        t.field("opponentSideSound", &Manager::opponentSideSound);
        t.field("whooshSound", &Manager::whooshSound);
        t.field("tapSound", &Manager::tapSound);
        t.field("timeOverSfx", &Manager::timeOverSfx);
        t.field("normalOverSfx", &Manager::normalOverSfx);

        t.field("aracde", &Manager::aracde);
        t.field("winniggScoreAdd", &Manager::winniggScoreAdd);
        t.field("scoreAddition", &Manager::scoreAddition);
        t.field("NextLevelScore", &Manager::NextLevelScore);
        t.field("time", &Manager::time);

        t.state("sfxPlayer", &Manager::sfxPlayer);
        t.state("currentLevelInfo", &Manager::currentLevelInfo);
        // The target and the two scores are registered as fields, unlike the run-time values
        // around them.
        t.field("requriedToWin", &Manager::requriedToWin);
        t.field("currentScorePlayer", &Manager::currentScorePlayer);
        t.field("currentEnemyScore", &Manager::currentEnemyScore);
        t.state("coinsCollected", &Manager::coinsCollected);
        t.state("playerLevel", &Manager::playerLevel);
        t.state("EnemyLevel", &Manager::EnemyLevel);
        t.state("runTime", &Manager::runTime);
        t.state("bonus", &Manager::bonus);
        t.state("gameOver", &Manager::gameOver);
        t.state("timeOver", &Manager::timeOver);
        t.state("playTimeSound", &Manager::playTimeSound);
        t.state("screAdded", &Manager::screAdded);
        t.state("result", &Manager::result);
        t.state("strength", &Manager::strength);
        t.state("strengthEased", &Manager::strengthEased);

        // The end steps pass some of these names to invoke as plain strings, which the compiler
        // does not check; when renaming a method, change the string here and there together.
        t.operation("addCurrentScore", &Manager::addCurrentScore);
        t.operation("removeCurrentScore", &Manager::removeCurrentScore);
        t.operation("addEnemyCurrentScore", &Manager::addEnemyCurrentScore);
        t.operation("removeEnemyScore", &Manager::removeEnemyScore);
        t.operation("UISound", &Manager::UISound);
        t.operation("startSound", &Manager::startSound);
        t.operation("completeSound", &Manager::completeSound);
        t.operation("coinSOund", &Manager::coinSOund);
        t.operation("collidingSound", &Manager::collidingSound);
        t.operation("opponentSideSounterd", &Manager::opponentSideSounterd);
        t.operation("whooshSOundlplay", &Manager::whooshSOundlplay);
        t.operation("enableWinPanel", &Manager::enableWinPanel);
        t.operation("enableLoosePanel", &Manager::enableLoosePanel);
        t.operation("tuorialscene", &Manager::tuorialscene);
        t.operation("levelsAddition", &Manager::levelsAddition);
        t.operation("onclickContinue", &Manager::onclickContinue);
        t.operation("loadArcadeScene", &Manager::loadArcadeScene);
        t.operation("loadMainMenu", &Manager::loadMainMenu);
        t.operation("playArcadeLevel", &Manager::playArcadeLevel);
        t.operation("rewrdedAd", &Manager::rewrdedAd);
        t.operation("DoubleScore", &Manager::DoubleScore);
        t.operation("showTutorial", &Manager::showTutorial);
        t.operation("offTutorial", &Manager::offTutorial);
    }

    // Shows a score and a clock in the top bar without changing the match's own (a replay's board).
    void showBoard(int player, int enemy, float seconds);

private:
    // Set-up (manager_setup.cpp).
    void seedLevelUpThreshold();
    void setUpTwoPlayerMatch();
    void setUpArcadeMatch();
    void hideBannerDuringPlay();
    LevelInfo* createLevel();
    static void wireOpponent(const LevelInfo& level, const OpponentScale& scale, gs::GameObject& object);
    static void spreadTargets(const LevelInfo& level, float spread);
    // Must run before levelsAddition, while the saved level number is still that of the level just
    // played.
    void noteResult(bool won);
    void dressLevel(LevelInfo& level);
    int drawOpponentPuck(int playerPuck) const;
    gs::Image* tutorialPicture();

    // End steps, run once per match.
    void playerWins();
    void playerLoses();
    // Safe to reach after a decision by score: it then stops only the clock and the warning sound.
    void timeIsUp();
    void showBonusPanel();
    void showTwoPlayerTimeOver();
    void stopTimerSound();
    // Also switches off the animation found on the button or its parents, if there is one.
    void hideRewardButton();

    // Works on the score passed by reference, so both sides share one set of limits. It does not
    // touch the bar; callers follow it with setBar.
    void stepScore(int& score, int step, const gs::Ref<gs::Text>& label);
    void playEffect(const gs::AudioClip& clip, float volume);
    // `field` is the member's name, handed to `need` together with the reference.
    void setBar(const gs::Ref<gs::Image>& bar, const char* field, int score);

    // Used for references the scene has to supply; callers still test the pointer it returns.
    // Optional ones are read with get() instead.
    RequiredRefs need{*this};
};
