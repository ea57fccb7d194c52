/*
 * Declares the click handlers of the side menu together with the popups they activate, and
 * describes both by name so that they can be reached from outside the class.
 */
#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// The handlers of the side menu's buttons: each opens its popup.
class MainMenuButton : public gs::Behaviour {
public:
    // Each of these serves one handler; OnClickRateus has none here because it uses the popup held
    // by RateUS_Popup.
    gs::Ref<gs::GameObject> popupMoreGame, popupPrivcyPolicy, popupFacebook, popupFreeCash, popupExit;

    void OnClickExit();
    void OnClickRateus();
    void OnClickMoreGames();
    void OnClickPrivcyPolicy();
    void OnclickFacebook();
    void OnClickbtnFreeCash();

    // The strings repeat the members' spelling exactly, including "Privcy" and the small c in
    // "OnclickFacebook". A string is the name its member is described by, so changing one also
    // affects whatever refers to that name.
    template <class T> static void describe(T& t) {
        t.field("popupMoreGame", &MainMenuButton::popupMoreGame);
        t.field("popupPrivcyPolicy", &MainMenuButton::popupPrivcyPolicy);
        t.field("popupFacebook", &MainMenuButton::popupFacebook);
        t.field("popupFreeCash", &MainMenuButton::popupFreeCash);
        t.field("popupExit", &MainMenuButton::popupExit);
        t.operation("OnClickExit", &MainMenuButton::OnClickExit);
        t.operation("OnClickRateus", &MainMenuButton::OnClickRateus);
        t.operation("OnClickMoreGames", &MainMenuButton::OnClickMoreGames);
        t.operation("OnClickPrivcyPolicy", &MainMenuButton::OnClickPrivcyPolicy);
        t.operation("OnclickFacebook", &MainMenuButton::OnclickFacebook);
        t.operation("OnClickbtnFreeCash", &MainMenuButton::OnClickbtnFreeCash);
    }
};
