/*
 * Hooks a listener to the toggle at awake and leaves both panels as they stand until it fires;
 * without a toggle nothing is wired.
 */
#include "menu/switch_panels.h"

#include "platform/data/component_table.h"
#include "platform/ui/toggle.h"

GS_COMPONENT(SwitchPanels);

void SwitchPanels::awake() {
    gs::Toggle* toggle = getComponent<gs::Toggle>();
    if (!toggle) return;
    gs::Ref<SwitchPanels> self(this);
    toggle->addListener([self](bool isOn) {
        if (self) self->OnToggleClick(isOn);
    });
}

void SwitchPanels::OnToggleClick(bool isActive) {
    if (gs::GameObject* m = Menu.get()) m->setActive(isActive);
    if (gs::GameObject* p = Panel.get()) p->setActive(!isActive);
}
