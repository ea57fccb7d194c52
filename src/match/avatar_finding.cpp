/*
 * Fills the name, avatar and level slots and decides when the match clock starts. With an arcade
 * manager, or none, start books offround, which reveals a drawn opponent and books offPanel, which
 * closes the panel and starts the clock. Otherwise start shows the second player and starts the
 * clock at once. The path without a search fills the same slots but leaves the clock alone. Slots
 * are written through the shared show helpers, so the match bar and both end panels agree.
 */
#include "match/avatar_finding.h"

#include "common/pref_keys.h"
#include "common/saved_index.h"
#include "flow/ads/ads_manager.h"
#include "match/manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/component_table.h"
#include "platform/prefs/pref_store.h"
#include "progress/opponent_strength.h"

GS_COMPONENT(AvatarFinding);

namespace {
// The two waits follow one another, so the clock starts 8 seconds after the search begins.
constexpr float kSearchSeconds = 6.0f;
constexpr float kRevealSeconds = 2.0f;

void hideBanner(const gs::World& world) {
    if (AdsManager* ads = AdsManager::Instance(world)) ads->HideBanner();
}
}  // namespace

void AvatarFinding::start() {
    // The effects setting silences the wheel's sound but not its spinning.
    if (Manager::effectsOn(prefs()))
        if (gs::AudioSource* wheel = wheelPlayer.get()) wheel->play();
    if (gs::Animation* spin = need(roundAndRound, "roundAndRound")) spin->setEnabled(true);
    Manager* manager = showPlayer();
    if (gs::Text* label = strengthLabel.get()) {
        bool eased = false;
        const OpponentStrength strength = strengthFor(prefs(), prefs().getInt(PrefKey::levelNum), eased);
        label->text = strengthLine(strength, eased);
    }
    // A missing manager also takes the timed path, so the panel still closes by itself.
    if (!manager || manager->aracde)
        invoke("offround", kSearchSeconds);
    else
        startTwoPlayerMatch(manager);
}

// Tutorial and bonus levels show no search; the slots it fills are filled all the same.
void AvatarFinding::fillWithoutSearch() {
    showPlayer();
    drawOpponent();
}

// The player's avatar, name and level (shown counting from 1) in every slot.
Manager* AvatarFinding::showPlayer() {
    if (const int avatar = savedIndex(*this, PrefKey::avatarnum, avatars.size(), "avatars"); avatar >= 0)
        showPlayerAvatar(avatars[avatar]);
    const std::string name = prefs().getString(PrefKey::P1name, PrefDefault::P1name);
    need.setText(playerNameInGame, "playerNameInGame", name);
    need.setText(playerNameLoose, "playerNameLoose", name);
    need.setText(playerNameWIn, "playerNameWIn", name);
    log().info("MATCH: first player '{}'", name);

    // A level saturated at the 32-bit top stays there instead of overflowing.
    const int stored = prefs().getInt(PrefKey::currentLevel, PrefDefault::currentLevel);
    const int level = stored < INT32_MAX ? stored + 1 : stored;
    Manager* manager = need(Manager::instance, "Manager.instance");
    // The label is left alone in a two-player match, but the manager gets the level in either
    // case.
    if (!manager || manager->aracde) need.setText(inGamePlayerLevel, "inGamePlayerLevel", std::to_string(level));
    if (manager) manager->playerLevel = level;
    return manager;
}

// The manager must not be null; start checks it before calling.
void AvatarFinding::startTwoPlayerMatch(Manager* manager) {
    manager->runTime = true;
    const std::string name = prefs().getString(PrefKey::P2name, PrefDefault::P2name);
    showEnemyName(name);
    // Drawn without regard to the first player's avatar, so both can show the same picture.
    if (const int avatar = drawIndex(avatars.size(), "avatars"); avatar >= 0) showEnemyAvatar(avatars[avatar]);
    log().info("MATCH: second player '{}'", name);
}

// Leaves the level label and the manager's EnemyLevel as they are.
void AvatarFinding::showOpponent(const gs::Sprite& avatar, const std::string& name) {
    showEnemyAvatar(avatar);
    showEnemyName(name);
}

void AvatarFinding::offround() {
    hideBanner(world());
    if (gs::Animation* spin = need(roundAndRound, "roundAndRound")) spin->gameObject().setActive(false);
    // Drawn before the holder is switched on below, so the holder appears with the new avatar
    // already in it.
    drawOpponent();
    if (gs::AudioSource* wheel = wheelPlayer.get()) wheel->stop();
    if (gs::Image* holder = need(avatarHolderEnemy, "avatarHolderEnemy")) holder->gameObject().setActive(true);
    invoke("offPanel", kRevealSeconds);
}

// A random opponent: avatar, name and level.
void AvatarFinding::drawOpponent() {
    // Three independent draws, so any avatar can meet any drawn name and level. An empty list
    // gives -1 and leaves just its own slots unchanged.
    const int avatar = drawIndex(avatars.size(), "avatars");
    const int name = drawIndex(enemyNames.size(), "enemyNames");
    const int level = drawIndex(EnemyLevels.size(), "EnemyLevels");
    if (level >= 0) {
        need.setText(inGameEnemyLevel, "inGameEnemyLevel", std::to_string(EnemyLevels[level]));
        // The manager gets the same number as the label, so the two cannot differ.
        if (Manager* manager = need(Manager::instance, "Manager.instance")) manager->EnemyLevel = EnemyLevels[level];
    }
    if (avatar >= 0) showEnemyAvatar(avatars[avatar]);
    if (name >= 0) showEnemyName(enemyNames[name]);
}

void AvatarFinding::offPanel() {
    // Fetched once and tested twice: without a manager the panel still closes, but no clock starts
    // and no tutorial shows.
    Manager* manager = need(Manager::instance, "Manager.instance");
    if (manager) manager->runTime = true;
    // The panel goes inactive before the tutorial is asked for, so it does not cover it.
    gameObject().setActive(false);
    if (manager) manager->showTutorial();
    hideBanner(world());
}

void AvatarFinding::showPlayerAvatar(const gs::Sprite& avatar) {
    need.setSprite(PlayerAvatarHolder, "PlayerAvatarHolder", avatar);
    need.setSprite(gameplayPlayerAvatr, "gameplayPlayerAvatr", avatar);
    need.setSprite(gameOverWinPlayerAvatr, "gameOverWinPlayerAvatr", avatar);
    need.setSprite(gameOverLoosePlayerAvatr, "gameOverLoosePlayerAvatr", avatar);
}

void AvatarFinding::showEnemyAvatar(const gs::Sprite& avatar) {
    need.setSprite(avatarHolderEnemy, "avatarHolderEnemy", avatar);
    need.setSprite(gameplayEnemyAvatr, "gameplayEnemyAvatr", avatar);
    need.setSprite(gameOverlooseEnemyAvatr, "gameOverlooseEnemyAvatr", avatar);
    need.setSprite(gameOverWinEnemyAvatr, "gameOverWinEnemyAvatr", avatar);
}

void AvatarFinding::showEnemyName(const std::string& name) {
    need.setText(enemyNameInGame, "enemyNameInGame", name);
    need.setText(enemyNameWin, "enemyNameWin", name);
    need.setText(EnnmyNameLoose, "EnnmyNameLoose", name);
}

// Drawn from all but the last entry; a list of one always gives that entry.
int AvatarFinding::drawIndex(size_t count, const char* list) {
    // Callers must test for -1 before indexing.
    if (count == 0) {
        need.reportMissing(std::string("at least one entry in ") + list);
        return -1;
    }
    // The upper bound is exclusive: five entries give range(0, 4), so indices 0 to 3.
    return random().range(0, static_cast<int>(count) - 1);
}
