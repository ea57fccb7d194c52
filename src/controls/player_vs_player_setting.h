#pragma once
#include <vector>

#include "match/required_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"

// Dresses the two-player scene once at start: the first player's pucks and
// icons in the puck chosen under "p1Puck", the second player's in "p2Puck",
// and the table in "tablenum". Each entry is an object showing a picture
// (a world sprite or a UI image).
class PlayerVsPlayerSetting : public gs::Behaviour {
public:
    gs::Ref<gs::GameObject> Table;
    std::vector<gs::Ref<gs::GameObject>> PlayerSprites;
    std::vector<gs::Ref<gs::GameObject>> enemySprites;  // paired with PlayerSprites
    std::vector<gs::Sprite> TabeleSprites;
    std::vector<gs::Sprite> PuckSprites;  // indexed like the menu's puck list

    void start() override;

    template <class T> static void describe(T& t) {
        t.field("Table", &PlayerVsPlayerSetting::Table);
        t.field("PlayerSprites", &PlayerVsPlayerSetting::PlayerSprites);
        t.field("enemySprites", &PlayerVsPlayerSetting::enemySprites);
        t.field("TabeleSprites", &PlayerVsPlayerSetting::TabeleSprites);
        t.field("PuckSprites", &PlayerVsPlayerSetting::PuckSprites);
    }

private:
    void show(const gs::Ref<gs::GameObject>& target, const char* field, const gs::Sprite& picture);

    RequiredRefs need{*this};
};
