#pragma once
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

// The settings of one level template, on the template's root. The match
// manager reads them when it creates the level; nothing writes them.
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

    template <class T> static void describe(T& t) {
        t.field("totalPieces", &LevelInfo::totalPieces);
        t.field("time", &LevelInfo::time);
        t.field("table", &LevelInfo::table);
        t.field("playerPucks", &LevelInfo::playerPucks);
        t.field("enemyPucks", &LevelInfo::enemyPucks);
        t.field("tutorial", &LevelInfo::tutorial);
        t.field("match", &LevelInfo::match);
        t.field("bonus", &LevelInfo::bonus);
    }
};
