#pragma once
#include <string>
#include <vector>

#include "platform/ui/action.h"
#include "platform/ui/text.h"

namespace gs {

// A one-line text entry. A click focuses it (the platform's text entry shows); typed
// text goes in up to characterLimit characters (0 = no limit), counted as a
// player sees them (graphemes.h), Backspace deletes the last one, Tab goes on
// to the next field, Return or a click elsewhere ends the edit. textComponent shows the
// text; placeholder shows while the text is empty.
class InputField : public Behaviour {
public:
    std::string text;
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    int characterLimit = 0;
    std::vector<Action> onValueChanged;
    std::vector<Action> onEndEdit;
    bool interactable = true;
    bool focused = false;  // run-time

    // Replaces the text (cut to the limit) and runs onValueChanged when it changed.
    void setText(const std::string& value);
    void setPlaceholderText(const std::string& value);
    void focus();
    // The field of the world that has the focus, or nullptr.
    static InputField* focusedField(const World& world);
    // Ends the edit: runs onEndEdit with the text.
    void endEdit();
    void typeText(const std::string& utf8);
    void backspace();
    // Tab: the focus goes on to the scene's next field that takes it, round to the first.
    void focusNext();

    void start() override;
    void onDisable() override;
    void onPointerClick(const PointerEvent&) override;

    template <class T> static void describe(T& t) {
        t.field("text", &InputField::text);
        t.field("textComponent", &InputField::textComponent);
        t.field("placeholder", &InputField::placeholder);
        t.field("characterLimit", &InputField::characterLimit);
        t.field("onValueChanged", &InputField::onValueChanged);
        t.field("onEndEdit", &InputField::onEndEdit);
        t.field("interactable", &InputField::interactable);
        t.state("focused", &InputField::focused);
    }

private:
    void refreshDisplay();
};

}  // namespace gs
