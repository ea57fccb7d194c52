#pragma once
#include <vector>

#include "match/ai_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

// The settings of one level template, on the template's root. The match
// manager reads them when it creates the level; nothing writes them.
// `enemyManager`, `AiRefs`, `aiTime` and `enemyShootDelay` are the level's
// opponent, its aim targets and its pace, handed to every puck of the level
// that names no opponent of its own; a level without an opponent (a bonus
// round) leaves them out.
class LevelInfo : public gs::Behaviour {
public:
    int totalPieces = 0;
    float time = 0.0f;
    gs::Ref<gs::SpriteRenderer> table;
    std::vector<gs::Ref<gs::SpriteRenderer>> playerPucks;
    std::vector<gs::Ref<gs::SpriteRenderer>> enemyPucks;  // may be empty: the opponent keeps its looks
    bool tutorial = false;
    bool match = false;  // a win counts for level points and the match counter
    bool bonus = false;
    gs::Ref<AIManager> enemyManager;
    std::vector<gs::Ref<gs::GameObject>> AiRefs;
    float aiTime = 10.0f;          // steps of 0.1 s per phase of an opponent's shot
    float enemyShootDelay = 1.0f;  // seconds after a shot before the next

    template <class T> static void describe(T& t) {
        t.field("totalPieces", &LevelInfo::totalPieces);
        t.field("time", &LevelInfo::time);
        t.field("table", &LevelInfo::table);
        t.field("playerPucks", &LevelInfo::playerPucks);
        t.field("enemyPucks", &LevelInfo::enemyPucks);
        t.field("tutorial", &LevelInfo::tutorial);
        t.field("match", &LevelInfo::match);
        t.field("bonus", &LevelInfo::bonus);
        t.field("enemyManager", &LevelInfo::enemyManager);
        t.field("AiRefs", &LevelInfo::AiRefs);
        t.field("aiTime", &LevelInfo::aiTime);
        t.field("enemyShootDelay", &LevelInfo::enemyShootDelay);
    }
};
