#pragma once
#include <functional>
#include <vector>

#include "platform/ui/action.h"
#include "platform/core/game_object.h"

namespace gs {

// An on/off control: a click flips isOn, shows `graphic` while on and runs
// onValueChanged (operations that take an argument get the new state), then
// the listeners added from code.
class Toggle : public Behaviour {
public:
    bool isOn = true;
    Ref<GameObject> graphic;
    std::vector<Action> onValueChanged;
    bool interactable = true;

    void addListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
    // Sets the state; a change runs the actions unless `notify` is false.
    void setIsOn(bool value, bool notify = true);
    void flip() { setIsOn(!isOn); }

    void start() override;
    void onPointerClick(const PointerEvent&) override;

    template <class T> static void describe(T& t) {
        t.field("isOn", &Toggle::isOn);
        t.field("graphic", &Toggle::graphic);
        t.field("onValueChanged", &Toggle::onValueChanged);
        t.field("interactable", &Toggle::interactable);
        t.operation("setIsOn", &Toggle::setIsOnFromData);
        t.operation("flip", &Toggle::flip);
    }

private:
    void setIsOnFromData(bool value) { setIsOn(value); }
    void showGraphic();
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace gs
