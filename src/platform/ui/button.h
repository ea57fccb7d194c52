#pragma once
#include <functional>
#include <vector>

#include "platform/ui/action.h"
#include "platform/ui/image.h"

namespace gs {

// A clickable control: a click (press and release on it without a drag) runs
// onClick, then the listeners added from code. While pressed or not
// interactable, targetGraphic (default: the Image on the same object) is tinted.
class Button : public Behaviour {
public:
    std::vector<Action> onClick;
    bool interactable = true;
    Ref<Image> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool pressed = false;  // run-time

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void setInteractable(bool value);
    // Runs the click as a real one would (when interactable and active).
    void click();

    void start() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;

    template <class T> static void describe(T& t) {
        t.field("onClick", &Button::onClick);
        t.field("interactable", &Button::interactable);
        t.field("targetGraphic", &Button::targetGraphic);
        t.field("normalColor", &Button::normalColor);
        t.field("pressedColor", &Button::pressedColor);
        t.field("disabledColor", &Button::disabledColor);
        t.state("pressed", &Button::pressed);
        t.operation("click", &Button::click);
    }

private:
    void refreshLook();
    Graphic* graphic() const;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace gs
