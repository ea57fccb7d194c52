// The match set-up: the level template, its labels and the sprites the
// player chose, and the tutorial intro.
#include "common/pref_keys.h"
#include "common/saved_index.h"
#include "flow/ads/ads_manager.h"
#include "match/avatar_finding.h"
#include "match/drag_object.h"
#include "match/manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/pref_store.h"

namespace {
// The opponent's look is redrawn until it differs from the player's; with too
// few sprites that could never happen, so the draw gives up after this many.
constexpr int kOpponentPuckDraws = 64;
constexpr float kTutorialSeconds = 3.0f;
}  // namespace

void Manager::start() {
    bonus = false;
    playTimeSound = false;
    if (aracde) {
        seedLevelUpThreshold();
        setUpArcadeMatch();
    } else {
        setUpTwoPlayerMatch();
    }
}

// Only the arcade levels the player up, so only its manager knows the first
// threshold. A two-player match used to store its own 0 here, which levelled
// the player up at the next arcade win; such a stored 0 is seeded again.
void Manager::seedLevelUpThreshold() {
    if (!prefs().hasKey(PrefKey::nextLevelScore) || prefs().getInt(PrefKey::nextLevelScore) <= 0)
        prefs().setInt(PrefKey::nextLevelScore, NextLevelScore);
}

// The match length is the scene's `time`; the opponent search starts the clock.
void Manager::setUpTwoPlayerMatch() {
    startSound();
    hideBannerDuringPlay();
    need.setShown(topGameplay, "topGameplay", false);
    if (Hurdles.empty()) {
        log().warning("MATCH: the two-player table has no Hurdles to show");
        return;
    }
    const int hurdle = random().range(0, static_cast<int>(Hurdles.size()) - 1);
    need.setShown(Hurdles[hurdle], "Hurdles", true);
}

void Manager::setUpArcadeMatch() {
    LevelInfo* level = createLevel();
    if (!level) return;
    currentLevelInfo = level;
    requriedToWin = level->totalPieces;
    // Widened: a count saturated at the 32-bit top still shows one more.
    need.setText(matchNum, "matchNum", "Match " + std::to_string(int64_t{prefs().getInt(PrefKey::matchNum)} + 1));
    if (level->tutorial || level->bonus) {
        // The search is skipped, but the names and levels it would show are still written.
        if (gs::GameObject* search = need(startScreen, "startScreen"))
            if (AvatarFinding* finding = search->getComponent<AvatarFinding>()) finding->fillWithoutSearch();
        showTutorial();
        need.setShown(startScreen, "startScreen", false);
        runTime = true;
        hideBannerDuringPlay();
        if (level->tutorial) {
            need.setText(matchNum, "matchNum", "Tutorial");
        } else {
            need.setShown(topGameplay, "topGameplay", false);
            bonus = true;
            need.setText(matchNum, "matchNum", "Bouns Round");
        }
    }
    time = level->time;
    dressLevel(*level);
}

// The banner sits over the bottom of the table, where the near band is pulled
// and the two-player table has its near player's bar; the end panels bring it
// back. In normal levels the opponent search hides it.
void Manager::hideBannerDuringPlay() {
    if (AdsManager* ads = AdsManager::Instance(world())) ads->HideBanner();
}

LevelInfo* Manager::createLevel() {
    const int index = savedIndex(*this, PrefKey::levelNum, levels.size(), "levels");
    if (index < 0) return nullptr;
    gs::GameObject* spawn = need(spawningPos, "spawningPos");
    const glm::vec3 position = spawn ? spawn->transform().position() : glm::vec3(0.0f);
    const glm::quat rotation = spawn ? spawn->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    gs::GameObject* created = gs::instantiate(world(), levels[index], position, rotation);
    if (!created) return nullptr;  // instantiate has logged the data error
    LevelInfo* level = created->getComponent<LevelInfo>();
    if (!level) {
        need.reportMissing("a LevelInfo on the root of " + levels[index].path());
        return nullptr;
    }
    strength = strengthFor(prefs(), prefs().getInt(PrefKey::levelNum), strengthEased);
    const OpponentScale scale = scaleOf(strength);
    spreadTargets(*level, scale.targetSpread);
    wireOpponent(*level, scale, *created);
    return level;
}

// Each puck of the level that names no opponent of its own takes the level's
// opponent, targets and pace, as the opponent's strength scales them.
void Manager::wireOpponent(const LevelInfo& level, const OpponentScale& scale, gs::GameObject& object) {
    DragObject* puck = object.getComponent<DragObject>();
    if (puck && !puck->enemyManager) {
        puck->enemyManager = level.enemyManager;
        puck->AiRefs = level.AiRefs;
        puck->time = level.aiTime * scale.pace;
        puck->enemyShootDelay = level.enemyShootDelay * scale.shootDelay;
        puck->aimMiss = scale.aimMiss;
    }
    for (gs::GameObject* child : object.children()) wireOpponent(level, scale, *child);
}

// The level's targets drawn together about their middle (or apart), across the table.
void Manager::spreadTargets(const LevelInfo& level, float spread) {
    if (spread == 1.0f || level.AiRefs.empty()) return;
    float middle = 0.0f;
    for (const auto& target : level.AiRefs)
        if (const gs::GameObject* t = target.get()) middle += t->transform().position().x;
    middle /= static_cast<float>(level.AiRefs.size());
    for (const auto& target : level.AiRefs)
        if (gs::GameObject* t = target.get()) {
            glm::vec3 at = t->transform().position();
            at.x = middle + (at.x - middle) * spread;
            t->transform().setPosition(at);
        }
}

void Manager::dressLevel(LevelInfo& level) {
    const int playerPuck = savedIndex(*this, PrefKey::puckNum, puckSprites.size(), "puckSprites");
    if (playerPuck >= 0) {
        const gs::Sprite& own = puckSprites[playerPuck];
        const gs::Sprite& opponent = puckSprites[drawOpponentPuck(playerPuck)];
        need.setSprite(scorePlayerLogo, "scorePlayerLogo", own);
        need.setSprite(scoreEnemyLogo, "scoreEnemyLogo", opponent);
        for (size_t i = 0; i < level.playerPucks.size(); ++i) {
            if (gs::SpriteRenderer* puck = level.playerPucks[i].get()) puck->sprite = own;
            // Opponent pucks beyond the player's count keep their template look.
            if (i < level.enemyPucks.size())
                if (gs::SpriteRenderer* puck = level.enemyPucks[i].get()) puck->sprite = opponent;
        }
        if (!level.enemyPucks.empty() && level.enemyPucks.size() < level.playerPucks.size())
            log().warning("MATCH: level {} has {} enemyPucks for {} playerPucks; dressing those that exist",
                             level.gameObject().name(), level.enemyPucks.size(), level.playerPucks.size());
    }
    const int table = savedIndex(*this, PrefKey::tablenum, tables.size(), "tables");
    if (table >= 0)
        if (gs::SpriteRenderer* surface = level.table.get()) surface->sprite = tables[table];
}

// Drawn from all but the last sprite, different from the player's.
int Manager::drawOpponentPuck(int playerPuck) const {
    const int count = static_cast<int>(puckSprites.size());
    for (int attempt = 0; attempt < kOpponentPuckDraws; ++attempt) {
        const int drawn = random().range(0, count - 1);
        if (drawn != playerPuck) return drawn;
    }
    log().warning("MATCH: {} puckSprites leave no other look to draw for the opponent", count);
    for (int i = 0; i < count; ++i)
        if (i != playerPuck) return i;
    return playerPuck;
}

gs::Image* Manager::tutorialPicture() {
    const int index = savedIndex(*this, PrefKey::levelNum, tutorials.size(), "tutorials");
    return index < 0 ? nullptr : need(tutorials[index], "tutorials[levelNum]");
}

void Manager::showTutorial() {
    if (!currentLevelInfo || !currentLevelInfo->tutorial) return;
    startSound();
    if (gs::Image* picture = tutorialPicture()) picture->gameObject().setActive(true);
    invoke("offTutorial", kTutorialSeconds);
    need.setSprite(gameplayPlayerAvatr, "gameplayPlayerAvatr", playerAvatar);
    need.setSprite(gameplayEnemyAvatr, "gameplayEnemyAvatr", enemyAvatar);
    need.setText(playerNameInGame, "playerNameInGame", "You");
    need.setText(enemyNameInGame, "enemyNameInGame", "Trainer");
    // The end panels show the same trainer the table does, not the opponent the skipped search drew.
    if (gs::GameObject* search = startScreen.get())
        if (AvatarFinding* finding = search->getComponent<AvatarFinding>()) finding->showOpponent(enemyAvatar, "Trainer");
}

void Manager::offTutorial() {
    if (gs::Image* picture = tutorialPicture()) picture->gameObject().setActive(false);
}
