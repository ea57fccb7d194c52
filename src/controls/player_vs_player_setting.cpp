/*
 * Reads the saved choices as indexes into the picture lists and puts the chosen pictures on the
 * scene's objects. Pucks and table are handled apart, so an unusable choice for one still lets the
 * other be dressed.
 */
#include "controls/player_vs_player_setting.h"

#include "common/pref_keys.h"
#include "common/saved_index.h"
#include "platform/core/log.h"
#include "platform/data/component_table.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

GS_COMPONENT(PlayerVsPlayerSetting);

void PlayerVsPlayerSetting::start() {
    const int first = savedIndex(*this, PrefKey::p1Puck, PuckSprites.size(), "PuckSprites");
    const int second = savedIndex(*this, PrefKey::p2Puck, PuckSprites.size(), "PuckSprites");
    if (enemySprites.size() < PlayerSprites.size())
        log().warning("CONTROLS: {} has {} enemySprites for {} PlayerSprites; dressing those that exist",
                         gameObject().path(), enemySprites.size(), PlayerSprites.size());
    // A negative index for either player leaves the objects of both as the scene has them.
    if (first >= 0 && second >= 0)
        for (size_t i = 0; i < PlayerSprites.size(); ++i) {
            show(PlayerSprites[i], "PlayerSprites", PuckSprites[first]);
            // PlayerSprites sets the loop's length: with 5 of them and 3 enemySprites, the last
            // two passes dress the first player's side only.
            if (i < enemySprites.size()) show(enemySprites[i], "enemySprites", PuckSprites[second]);
        }
    if (const int table = savedIndex(*this, PrefKey::tablenum, TabeleSprites.size(), "TabeleSprites"); table >= 0)
        show(Table, "Table", TabeleSprites[table]);
}

void PlayerVsPlayerSetting::show(const gs::Ref<gs::GameObject>& target, const char* field, const gs::Sprite& picture) {
    gs::GameObject* object = need(target, field);
    if (!object) return;
    // A SpriteRenderer wins when the object has both; the Image is looked for only without one.
    if (auto* sprite = object->getComponent<gs::SpriteRenderer>())
        sprite->sprite = picture;
    else if (auto* image = object->getComponent<gs::Image>())
        image->sprite = picture;
    else
        need.reportMissing(std::string("a SpriteRenderer or an Image on ") + object->path() + " (" + field + ")");
}
