/*
 * Drives a match from its first score to its end panel. Pieces change the scores through one
 * clamped step, and the clock runs down in the frame update; whichever decides the match first
 * sets `result`, and the later checks respect it. A decision by score opens its panel after a
 * delay, while the clock running out opens one at once. An arcade win also commits the level
 * progression before its panel shows. Effects share one audio source, and the warning sound has
 * its own.
 */
#include "match/manager.h"

#include <algorithm>

#include "common/pref_keys.h"
#include "flow/ads/ads_manager.h"
#include "flow/ads/reward_events.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world_events.h"
#include "platform/data/component_table.h"
#include "platform/prefs/pref_store.h"

GS_COMPONENT(Manager);

namespace {
constexpr float kWarningSeconds = 10.0f;
// Passed to invoke between a decision by score and what follows it; a time-out does not wait.
constexpr float kPanelDelay = 2.0f;
}  // namespace

// Clears the clock flag, so the countdown stands still until something sets `runTime`, and re-arms
// the one-time reward that DoubleScore pays.
void Manager::awake() {
    sfxPlayer = getComponent<gs::AudioSource>();
    instance.set(*this);
    gs::WorldEvents<DoubleRewardCredited>::listen(*this, &Manager::DoubleScore);
    screAdded = false;
    runTime = false;
}

// The match clock, and the timer label in every frame (it is not held at 0).
void Manager::update() {
    if (runTime) {
        // The frame that crosses 0 only subtracts; timeIsUp follows in the next one. With 0.01 s
        // left and a frame of 0.016 s, `time` ends at -0.006 and the match is still open for that
        // frame.
        if (time > 0.0f) {
            time -= clock().deltaTime;
            // The flag is set only when effects are on, so turning them on with 6 s left still
            // starts the warning.
            if (time <= kWarningSeconds && !playTimeSound && effectsOn(prefs())) {
                playTimeSound = true;
                if (gs::AudioSource* warning = need(timerSound, "timerSound")) warning->play();
            }
        } else {
            timeIsUp();
        }
    }
    // The label is rounded: 9.6 s shows as 10, and 0.4 s shows as 0 while the clock is still
    // running.
    need.setText(timer, "timer", std::to_string(gs::roundToInt(time)));
}

// The score must step before the check, so that the piece which reaches the target also wins. The
// check on `result` keeps a piece that comes back over the line from winning a second time.
void Manager::addCurrentScore() {
    stepScore(currentScorePlayer, +1, PlayerScore);
    if (currentScorePlayer >= requriedToWin && result == MatchResult::undecided) playerWins();
    setBar(playerScore, "playerScore", currentScorePlayer);
}

// Taking a piece away never reopens a decided match; only the score, its label and its bar follow.
void Manager::removeCurrentScore() {
    stepScore(currentScorePlayer, -1, PlayerScore);
    setBar(playerScore, "playerScore", currentScorePlayer);
}

void Manager::addEnemyCurrentScore() {
    stepScore(currentEnemyScore, +1, EnemmyScore);
    if (currentEnemyScore >= requriedToWin && result == MatchResult::undecided) playerLoses();
    setBar(enemyScore, "enemyScore", currentEnemyScore);
}

void Manager::removeEnemyScore() {
    stepScore(currentEnemyScore, -1, EnemmyScore);
    setBar(enemyScore, "enemyScore", currentEnemyScore);
}

// One piece more or less, kept within 0..requriedToWin; the numeric label may be absent.
void Manager::stepScore(int& score, int step, const gs::Ref<gs::Text>& label) {
    // At either end the call changes nothing, label included: with a target of 5, a further piece
    // at 5 leaves 5.
    if (step > 0 ? score >= requriedToWin : score <= 0) return;
    score += step;
    if (gs::Text* shown = label.get()) shown->text = std::to_string(score);
}

// noteResult has to come before levelsAddition, because it reads the saved level number that
// levelsAddition moves on. A tutorial win commits its progress here and skips the win panel; other
// arcade wins commit in enableWinPanel.
void Manager::playerWins() {
    result = MatchResult::won;
    noteResult(true);
    stopTimerSound();
    runTime = false;
    need.setShown(celebParticles, "celebParticles", true);
    if (aracde) {
        gameOver = true;
        if (currentLevelInfo && currentLevelInfo->tutorial) {
            levelsAddition();
            invoke("tuorialscene", kPanelDelay);
            return;
        }
    }
    invoke("enableWinPanel", kPanelDelay);
}

// Unlike a win, a loss lets a running warning sound go on.
void Manager::playerLoses() {
    result = MatchResult::lost;
    noteResult(false);
    runTime = false;
    gameOver = true;
    need.setText(loosestatus, "loosestatus", "Match Loose");
    invoke("enableLoosePanel", kPanelDelay);
}

void Manager::timeIsUp() {
    stopTimerSound();
    // Stopping the clock also keeps update from calling this again in the next frame.
    runTime = false;
    // A match already decided by score (a shot before the clock started) keeps its result.
    if (result != MatchResult::undecided) return;
    // `timeOver` must be set before enableLoosePanel runs, as it selects both the sound and the
    // two-player panel. A failed panel that is already open is left alone, so its sound and ads do
    // not come twice.
    result = MatchResult::timeOver;
    noteResult(false);
    timeOver = true;
    need.setText(loosestatus, "loosestatus", "Time Over");
    gs::GameObject* panel = need(failedPAnel, "failedPAnel");
    if (!panel || !panel->activeSelf()) enableLoosePanel();
}

// Losses in a row on one arcade level make its next try easier.
void Manager::noteResult(bool won) {
    // A time-out arrives here as a loss. Two-player matches and bonus levels are not recorded.
    if (aracde && currentLevelInfo && !currentLevelInfo->bonus)
        noteArcadeResult(prefs(), prefs().getInt(PrefKey::levelNum), won);
}

// Leaves the source at volume 0, so playing it again needs the volume raised first.
void Manager::stopTimerSound() {
    if (gs::AudioSource* warning = need(timerSound, "timerSound")) {
        warning->stop();
        warning->setVolume(0.0f);
    }
}

// Run this once per win: in the arcade each call goes through levelsAddition, which moves the
// level on and pays coins. The level numbers shown come from members that levelsAddition does not
// touch, so they are those from before the win's progress.
void Manager::enableWinPanel() {
    completeSound();
    if (AdsManager* ads = AdsManager::Instance(world())) ads->RequestBanner();
    if (aracde) {
        levelsAddition();
        need.setText(winEnemyNum, "winEnemyNum", std::to_string(EnemyLevel));
        need.setText(winPlayerNum, "winPlayerNum", std::to_string(playerLevel));
    }
    if (currentLevelInfo && currentLevelInfo->bonus)
        showBonusPanel();
    else
        need.setShown(winPanel, "winPanel", true);
    if (AdsManager* ads = AdsManager::Instance(world())) {
        ads->ShowAdds();
        ads->RequestBanner();
    }
}

// When the clock runs out on two players, the panel of the one who led
// shows, saying so; a draw says it is one.
void Manager::showTwoPlayerTimeOver() {
    // 3 to 2 shows the win panel; 2 to 3 and 2 to 2 show the failed one. On a draw the title
    // replaces the "Time Over" that timeIsUp has just written.
    const bool firstLed = currentScorePlayer > currentEnemyScore;
    const bool draw = currentScorePlayer == currentEnemyScore;
    need.setShown(firstLed ? winPanel : failedPAnel, firstLed ? "winPanel" : "failedPAnel", true);
    if (gs::Text* title = (firstLed ? winstatus : loosestatus).get()) title->text = draw ? "Draw" : "Time Over";
    if (gs::Text* beat = (firstLed ? winBeat : looseBeat).get()) beat->text = draw ? "level with" : "led against";
}

// Reached by invoke after a loss on score, or directly from timeIsUp. The bonus check comes first,
// so a lost bonus level still ends on its coin panel.
void Manager::enableLoosePanel() {
    if (aracde) {
        need.setText(looseEnemyNum, "looseEnemyNum", std::to_string(EnemyLevel));
        need.setText(loosePlayerNum, "loosePlayerNum", std::to_string(playerLevel));
    }
    if (aracde && currentLevelInfo && currentLevelInfo->bonus)
        showBonusPanel();
    else if (!aracde && timeOver)
        showTwoPlayerTimeOver();
    else
        need.setShown(failedPAnel, "failedPAnel", true);
    // The volume is left as the last effect set it.
    if (effectsOn(prefs()))
        if (gs::AudioSource* player = need(sfxPlayer, "sfxPlayer")) player->playOneShot(timeOver ? timeOverSfx : normalOverSfx);
    if (AdsManager* ads = AdsManager::Instance(world())) {
        ads->RequestBanner();
        ads->ShowAdds();
    }
}

void Manager::showBonusPanel() {
    need.setShown(bonusPanel, "bonusPanel", true);
    need.setText(coinCollectedBonus, "coinCollectedBonus", "Coins Collected " + std::to_string(coinsCollected));
}

bool Manager::effectsOn(const gs::PrefStore& prefs) { return prefs.getInt(PrefKey::sfx, PrefDefault::sfx) == 0; }

// The volume stays on the shared source after the call, which is why each effect passes its own.
void Manager::playEffect(const gs::AudioClip& clip, float volume) {
    if (!effectsOn(prefs())) return;
    gs::AudioSource* player = need(sfxPlayer, "sfxPlayer");
    if (!player) return;
    player->setVolume(volume);
    player->playOneShot(clip);
}

void Manager::UISound() { playEffect(tapSound, 1.0f); }
void Manager::startSound() { playEffect(StartSound, 1.0f); }
void Manager::completeSound() { playEffect(CompleteSound, 1.0f); }
void Manager::coinSOund() { playEffect(coinSound, 1.0f); }
void Manager::collidingSound() { playEffect(collideSound, 0.5f); }
void Manager::opponentSideSounterd() { playEffect(opponentSideSound, 1.0f); }
void Manager::whooshSOundlplay() { playEffect(whooshSound, 1.0f); }

// The bars are scaled by this match's own target. Each update writes the timer label again from
// `time`, so the clock shown here lasts only until the next one.
void Manager::showBoard(int player, int enemy, float seconds) {
    if (gs::Text* shown = PlayerScore.get()) shown->text = std::to_string(player);
    if (gs::Text* shown = EnemmyScore.get()) shown->text = std::to_string(enemy);
    setBar(playerScore, "playerScore", player);
    setBar(enemyScore, "enemyScore", enemy);
    need.setText(timer, "timer", std::to_string(gs::roundToInt(std::max(seconds, 0.0f))));
}

// The fill is the share of the target: 3 of 5 gives 0.6. Without the casts, whole-number division
// would leave the bar empty until the target is reached.
void Manager::setBar(const gs::Ref<gs::Image>& bar, const char* field, int score) {
    gs::Image* image = need(bar, field);
    if (!image) return;
    // A target of 0 is reached by any score: show the bar full rather than divide by zero.
    image->setFillAmount(requriedToWin > 0 ? static_cast<float>(score) / static_cast<float>(requriedToWin) : 1.0f);
}
