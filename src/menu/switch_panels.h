#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// Follows the toggle on its own object: on shows `Menu`, off shows `Panel`.
class SwitchPanels : public gs::Behaviour {
public:
    gs::Ref<gs::GameObject> Menu, Panel;

    void awake() override;
    void OnToggleClick(bool isActive);

    template <class T> static void describe(T& t) {
        t.field("Menu", &SwitchPanels::Menu);
        t.field("Panel", &SwitchPanels::Panel);
        t.operation("OnToggleClick", &SwitchPanels::OnToggleClick);
    }
};
