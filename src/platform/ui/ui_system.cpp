/*
 * Connects the pointer router to the input system and plays scripted clicks and texts. Live
 * pointers arrive through a small adapter registered with input; scripted clicks enter the same
 * router directly, so both follow the same press and release rules. Scripted text skips the router
 * and works on the input field itself.
 */
#include "platform/ui/ui_system.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/input/ui_pointer_handler.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"

namespace gs {

namespace {
constexpr int kScriptPointer = 0;  // scripted clicks are mouse clicks
}  // namespace

// Adapts the router to the contract input calls.
class UiSystem::Handler : public UiPointerHandler {
public:
    explicit Handler(UiPointerRouter& router) : router_(router) {}
    bool pointerDown(int id, glm::vec2 pixels, ShapeUnderPress& under) override { return router_.pointerDown(id, pixels, under); }
    void pointerMove(int id, glm::vec2 pixels) override { router_.pointerMove(id, pixels); }
    void pointerUp(int id, glm::vec2 pixels) override { router_.pointerUp(id, pixels); }
    void textInput(const std::string& text) override { router_.textInput(text); }
    void keyDown(int key) override { router_.keyDown(key); }

private:
    UiPointerRouter& router_;
};

// The handler keeps a reference to router_, which is declared before handler_ and is therefore
// built first and destroyed last.
UiSystem::UiSystem(World& world, InputSystem& input)
    : world_(world), input_(input), router_(world), handler_(std::make_unique<Handler>(router_)) {
    input_.setUiHandler(handler_.get());
}

// Input holds a plain pointer to the handler, so it is cleared before handler_ is destroyed. The
// input system must therefore outlive this object.
UiSystem::~UiSystem() { input_.setUiHandler(nullptr); }

// Presses in progress are dropped without closing events, and a later release of such a pointer
// does nothing.
void UiSystem::sceneLoaded() { router_.reset(); }

bool UiSystem::click(const std::string& path) {
    GameObject* object = world_.find(path);
    RectTransform* rect = object ? object->getComponent<RectTransform>() : nullptr;
    if (!rect || !object->activeInHierarchy()) {
        world_.log().warning("UI: scripted click: no active UI object at '{}'", path);
        return false;
    }
    const glm::vec2 centre = rect->screenCentre();
    // The press goes to whatever is topmost at the centre, which need not be the object at `path`.
    if (!router_.pointerDown(kScriptPointer, centre)) {
        world_.log().warning("UI: scripted click: nothing of the UI under '{}'", path);
        return false;
    }
    // Releasing at the very point of the press involves no move, so no drag can begin and take the
    // click away.
    router_.pointerUp(kScriptPointer, centre);
    return true;
}

bool UiSystem::typeInto(const std::string& path, const std::string& value) {
    GameObject* object = world_.find(path);
    InputField* field = object ? object->getComponent<InputField>() : nullptr;
    if (!field || !field->isActiveAndEnabled() || !field->interactable) {
        world_.log().warning("UI: scripted text: no active input field at '{}'", path);
        return false;
    }
    field->focus();
    field->setText(value);
    field->endEdit();
    return true;
}

// True means that the line was one of the UI's, not that it worked: a click on a missing object
// logs a warning and still returns true. With both keys present, "click" wins.
bool UiSystem::scriptEvent(const Json& event) {
    if (event.contains("click") && event["click"].is_string()) {
        click(event["click"].get<std::string>());
        return true;
    }
    if (event.contains("text") && event["text"].is_string()) {
        // A missing "value" falls back to a text, so only a value of another type, such as 5, ends
        // in the warning.
        const Json value = event.value("value", Json(""));
        if (value.is_string())
            typeInto(event["text"].get<std::string>(), value.get<std::string>());
        else
            world_.log().warning("UI: scripted text: \"value\" must be a text in {}", event.dump());
        return true;
    }
    return false;
}

}  // namespace gs
