/*
 * Declares the menu's scene references, its state flags and the operations its buttons call.
 * onClick1vs1 clears the flags of the two-player path, the puck taps and then offSelection set
 * them step by step, and NextScene reads the last of them. The balance, switches, names and puck
 * numbers are not held here but in the preferences.
 */
#pragma once
#include <vector>

#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world_instance.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

// The main menu: the coin labels, the effects and music switches, the mode
// buttons, the slide-out side menu, and the two-player path (each player
// chooses a puck, then both names, then the match).
class MenuManager : public gs::Behaviour {
public:
    // Set in onEnable; other components find the menu through it and must allow for there being
    // none.
    static constexpr gs::WorldInstance<MenuManager> instance{};
    // A puck's position here is the number stored as a player's choice, so reordering the list
    // changes what stored choices mean. In each button child 0 holds the puck's picture and child
    // 1 the badge for lock or marker.
    std::vector<gs::Ref<gs::Button>> allPucks;
    gs::Ref<gs::Animator> menu;
    gs::Ref<gs::GameObject> characterPanel, namePanel;
    // Also used to recognise a marked badge, not only to draw it.
    gs::Sprite p1Selected, p2Selected;
    gs::Sprite sfxOn, sfxOff, MusicOn, MusicOff;
    gs::Ref<gs::Image> Sfx, music;
    gs::Ref<gs::AudioSource> source;
    // Both labels show the same stored balance and are refreshed together by updateCoins.
    gs::Ref<gs::Text> totalCoins, totalCoisSelection;
    // True while the side menu is out; MenuBackKey reads it to decide whether Escape closes that
    // menu.
    bool menuOn = false;
    // While true, taps on pucks choose nothing for the two-player match.
    bool singlePlay = true;
    // These tell whose turn it is: both false means player 1, only the first true means player 2.
    bool player1Selected = false, player2Selected = false;
    // Becomes true when the name screen opens; until then NextScene saves names but loads nothing.
    bool moveTonext = false;
    gs::Ref<gs::InputField> Player1Name, Player2Name;
    // Plays only the tap sound; the tune has its own source, so stopping it does not cut taps off.
    gs::Ref<gs::AudioSource> sfxPlayer;
    gs::AudioClip tapSound;
    std::vector<gs::Ref<gs::GameObject>> unlockBtns;
    gs::Ref<gs::Text> choicePrompt;  // optional: tells whose turn it is to choose a puck
    gs::Ref<gs::Image> p1PuckPicture, p2PuckPicture;  // optional: the chosen pucks on the name screen

    void onEnable() override;
    void start() override;
    void updateCoins();
    void SoundCheck();
    void onclicksfx();
    void onclickMusic();
    void onClickArcade();
    void onClick1vs1();
    void onClickSelection();
    void onClickForward();
    // The index must match the button's position in allPucks, as it is stored without a range
    // check.
    void onClickSelectedBall(int index);
    void offSelection();
    void onClickPlayer1Name();
    void onClickPlayer2Name();
    void NextScene();
    void onTap();

    template <class T> static void describe(T& t) {
        t.field("allPucks", &MenuManager::allPucks);
        t.field("menu", &MenuManager::menu);
        t.field("characterPanel", &MenuManager::characterPanel);
        t.field("namePanel", &MenuManager::namePanel);
        t.field("p1Selected", &MenuManager::p1Selected);
        t.field("p2Selected", &MenuManager::p2Selected);
        t.field("sfxOn", &MenuManager::sfxOn);
        t.field("sfxOff", &MenuManager::sfxOff);
        t.field("MusicOn", &MenuManager::MusicOn);
        t.field("MusicOff", &MenuManager::MusicOff);
        t.field("Sfx", &MenuManager::Sfx);
        t.field("music", &MenuManager::music);
        t.field("source", &MenuManager::source);
        t.field("totalCoins", &MenuManager::totalCoins);
        t.field("totalCoisSelection", &MenuManager::totalCoisSelection);
        t.field("menuOn", &MenuManager::menuOn);
        t.field("singlePlay", &MenuManager::singlePlay);
        t.field("player1Selected", &MenuManager::player1Selected);
        t.field("player2Selected", &MenuManager::player2Selected);
        t.field("moveTonext", &MenuManager::moveTonext);
        t.field("Player1Name", &MenuManager::Player1Name);
        t.field("Player2Name", &MenuManager::Player2Name);
        t.field("sfxPlayer", &MenuManager::sfxPlayer);
        t.field("tapSound", &MenuManager::tapSound);
        t.field("unlockBtns", &MenuManager::unlockBtns);
        t.field("choicePrompt", &MenuManager::choicePrompt);
        t.field("p1PuckPicture", &MenuManager::p1PuckPicture);
        t.field("p2PuckPicture", &MenuManager::p2PuckPicture);
        t.operation("updateCoins", &MenuManager::updateCoins);
        t.operation("SoundCheck", &MenuManager::SoundCheck);
        t.operation("onclicksfx", &MenuManager::onclicksfx);
        t.operation("onclickMusic", &MenuManager::onclickMusic);
        t.operation("onClickArcade", &MenuManager::onClickArcade);
        t.operation("onClick1vs1", &MenuManager::onClick1vs1);
        t.operation("onClickSelection", &MenuManager::onClickSelection);
        t.operation("onClickForward", &MenuManager::onClickForward);
        t.operation("onClickSelectedBall", &MenuManager::onClickSelectedBall);
        // onClickSelectedBall passes this same name to invoke as a string, so a rename must change
        // both.
        t.operation("offSelection", &MenuManager::offSelection);
        t.operation("onClickPlayer1Name", &MenuManager::onClickPlayer1Name);
        t.operation("onClickPlayer2Name", &MenuManager::onClickPlayer2Name);
        t.operation("NextScene", &MenuManager::NextScene);
        t.operation("onTap", &MenuManager::onTap);
    }

private:
    gs::GameObject* badgeOf(int index) const;
    void markChoice(int index, const gs::Sprite& marker);
    void clearChoiceMarkers();
    void promptChoice();
    // The key names the preference that holds the player's puck number; 0 is used when it is
    // absent.
    void showChosenPuck(const gs::Ref<gs::Image>& picture, const char* key);
    // Player 2's marked puck in this round, or -1 before the first pick; needed to take the marker
    // off when the choice changes.
    int p2Choice_ = -1;
};
