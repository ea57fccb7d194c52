#pragma once
#include <string>

#include "platform/core/game_object.h"

// The menu's popups that open a link on "yes": the privacy policy, more
// games and the social page. Their "no" hides the popup. As the links belong
// to the advertising manager's settings, "yes" does nothing without one.
class LinkPopup : public gs::Behaviour {
public:
    void btnNo() { gameObject().setActive(false); }
};

class PrivacyPolicy : public LinkPopup {
public:
    void btnYes();

    template <class T> static void describe(T& t) {
        t.operation("btnYes", &PrivacyPolicy::btnYes);
        t.operation("btnNo", &PrivacyPolicy::btnNo);
    }
};

class _MoreGames : public LinkPopup {
public:
    void btnYes();

    template <class T> static void describe(T& t) {
        t.operation("btnYes", &_MoreGames::btnYes);
        t.operation("btnNo", &_MoreGames::btnNo);
    }
};

// Opens the social page in the social network's app when it is installed and
// the app's address opens, else on the web; the popup stays open.
class facebook : public LinkPopup {
public:
    static constexpr const char* socialApp = "com.facebook.katana";

    void btnYes() { FacebookClick(); }
    void FacebookClick();
    bool checkPackageAppIsPresent(const std::string& package) const;

    template <class T> static void describe(T& t) {
        t.operation("btnYes", &facebook::btnYes);
        t.operation("btnNo", &facebook::btnNo);
        t.operation("FacebookClick", &facebook::FacebookClick);
    }
};
