/*
 * Declares a behaviour that holds the pictures, sprites and panels of the three tabs, together
 * with a click handler for each tab and one more for onClickBaack. The template describe hands
 * each public field and click handler to a visitor under a string name, which is how outside data
 * can fill the fields and how buttons can be wired to the handlers. Tab and openTab stay private
 * and are not described, so they cannot be reached by name.
 */
#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

// The item selection screen's three tabs: pucks, avatars and tables. Each
// tab shows its panel and background and marks its own tab button as chosen.
class CharacterSelection : public gs::Behaviour {
public:
    gs::Ref<gs::Image> Bg;
    gs::Sprite puckBg, tableBg, avaterBg;
    gs::Ref<gs::Image> puck, table, Avatar;
    // Two sprites for each tab's button, one for the chosen state and one for the other.
    gs::Sprite puckSelected, puckUnselected, avatarSelected, AvatarUnselected, tableSelected, tableUnselected;
    gs::Ref<gs::GameObject> puckPanel, avatarPanel, tablePanel;

    void onEnable() override;
    void onClickPuck();
    void onClickAvatar();
    void onClickTable();
    void onClickBaack();

    // Each string repeats its member's exact spelling and capitals. Data refers to a member by
    // this string, so a renamed string no longer matches the data written for it.
    template <class T> static void describe(T& t) {
        t.field("Bg", &CharacterSelection::Bg);
        t.field("puckBg", &CharacterSelection::puckBg);
        t.field("tableBg", &CharacterSelection::tableBg);
        t.field("avaterBg", &CharacterSelection::avaterBg);
        t.field("puck", &CharacterSelection::puck);
        t.field("table", &CharacterSelection::table);
        t.field("Avatar", &CharacterSelection::Avatar);
        t.field("puckSelected", &CharacterSelection::puckSelected);
        t.field("puckUnselected", &CharacterSelection::puckUnselected);
        t.field("avatarSelected", &CharacterSelection::avatarSelected);
        t.field("AvatarUnselected", &CharacterSelection::AvatarUnselected);
        t.field("tableSelected", &CharacterSelection::tableSelected);
        t.field("tableUnselected", &CharacterSelection::tableUnselected);
        t.field("puckPanel", &CharacterSelection::puckPanel);
        t.field("avatarPanel", &CharacterSelection::avatarPanel);
        t.field("tablePanel", &CharacterSelection::tablePanel);
        t.operation("onClickPuck", &CharacterSelection::onClickPuck);
        t.operation("onClickAvatar", &CharacterSelection::onClickAvatar);
        t.operation("onClickTable", &CharacterSelection::onClickTable);
        t.operation("onClickBaack", &CharacterSelection::onClickBaack);
    }

private:
    enum class Tab { pucks, avatars, tables };
    void openTab(Tab tab);
};
