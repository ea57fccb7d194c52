#pragma once
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

// Escape (the Android back button): closes the topmost open popup or panel,
// as its own close button would; on the bare menu it asks to exit.
class MenuBackKey : public gs::Behaviour {
public:
    // Close buttons of the scene's popups and panels, the topmost first; the
    // first whose panel is open is pressed.
    std::vector<gs::Ref<gs::Button>> closeButtons;
    gs::Ref<gs::Button> exitButton;  // pressed on the bare menu

    void update() override;
    void goBack();

    template <class T> static void describe(T& t) {
        t.field("closeButtons", &MenuBackKey::closeButtons);
        t.field("exitButton", &MenuBackKey::exitButton);
        t.operation("goBack", &MenuBackKey::goBack);
    }
};
