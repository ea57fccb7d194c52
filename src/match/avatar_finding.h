#pragma once
#include <string>
#include <vector>

#include "match/required_refs.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class Manager;

// The opponent search before an arcade match: 6 s of spinning, then the drawn
// opponent is revealed, and 2 s later the panel closes and the clock starts.
// It fills every name, avatar and level slot of the match bar and end panels;
// in the two-player scene it shows both players at once and starts the clock.
class AvatarFinding : public gs::Behaviour {
public:
    std::vector<gs::Sprite> avatars;
    std::vector<std::string> enemyNames;
    std::vector<int> EnemyLevels;
    gs::Ref<gs::Animation> roundAndRound;
    gs::Ref<gs::AudioSource> wheelPlayer;  // optional
    gs::Ref<gs::Image> PlayerAvatarHolder, avatarHolderEnemy;
    gs::Ref<gs::Image> gameplayPlayerAvatr, gameplayEnemyAvatr;
    gs::Ref<gs::Image> gameOverWinPlayerAvatr, gameOverWinEnemyAvatr;
    gs::Ref<gs::Image> gameOverLoosePlayerAvatr, gameOverlooseEnemyAvatr;
    gs::Ref<gs::Text> playerNameInGame, enemyNameInGame;
    gs::Ref<gs::Text> playerNameWIn, enemyNameWin;
    gs::Ref<gs::Text> playerNameLoose, EnnmyNameLoose;
    gs::Ref<gs::Text> inGamePlayerLevel, inGameEnemyLevel;
    gs::Ref<gs::Text> strengthLabel;  // optional: the search screen's word on the opponent's strength

    void start() override;
    void fillWithoutSearch();
    void offround();
    void offPanel();

    template <class T> static void describe(T& t) {
        t.field("avatars", &AvatarFinding::avatars);
        t.field("enemyNames", &AvatarFinding::enemyNames);
        t.field("EnemyLevels", &AvatarFinding::EnemyLevels);
        t.field("roundAndRound", &AvatarFinding::roundAndRound);
        t.field("wheelPlayer", &AvatarFinding::wheelPlayer);
        t.field("PlayerAvatarHolder", &AvatarFinding::PlayerAvatarHolder);
        t.field("avatarHolderEnemy", &AvatarFinding::avatarHolderEnemy);
        t.field("gameplayPlayerAvatr", &AvatarFinding::gameplayPlayerAvatr);
        t.field("gameplayEnemyAvatr", &AvatarFinding::gameplayEnemyAvatr);
        t.field("gameOverWinPlayerAvatr", &AvatarFinding::gameOverWinPlayerAvatr);
        t.field("gameOverWinEnemyAvatr", &AvatarFinding::gameOverWinEnemyAvatr);
        t.field("gameOverLoosePlayerAvatr", &AvatarFinding::gameOverLoosePlayerAvatr);
        t.field("gameOverlooseEnemyAvatr", &AvatarFinding::gameOverlooseEnemyAvatr);
        t.field("playerNameInGame", &AvatarFinding::playerNameInGame);
        t.field("enemyNameInGame", &AvatarFinding::enemyNameInGame);
        t.field("playerNameWIn", &AvatarFinding::playerNameWIn);
        t.field("enemyNameWin", &AvatarFinding::enemyNameWin);
        t.field("playerNameLoose", &AvatarFinding::playerNameLoose);
        t.field("EnnmyNameLoose", &AvatarFinding::EnnmyNameLoose);
        t.field("inGamePlayerLevel", &AvatarFinding::inGamePlayerLevel);
        t.field("inGameEnemyLevel", &AvatarFinding::inGameEnemyLevel);
        t.field("strengthLabel", &AvatarFinding::strengthLabel);
        t.operation("offround", &AvatarFinding::offround);
        t.operation("offPanel", &AvatarFinding::offPanel);
    }

    // The opponent's avatar and name everywhere they show: the match bar and both end panels.
    void showOpponent(const gs::Sprite& avatar, const std::string& name);

private:
    // Returns the manager it told the level, or null when there is none.
    Manager* showPlayer();
    void drawOpponent();
    // The manager must not be null.
    void startTwoPlayerMatch(Manager* manager);
    void showPlayerAvatar(const gs::Sprite& avatar);
    void showEnemyAvatar(const gs::Sprite& avatar);
    void showEnemyName(const std::string& name);
    // The list argument is only the name used in the report of an empty list.
    int drawIndex(size_t count, const char* list);

    RequiredRefs need{*this};
};
