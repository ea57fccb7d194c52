/*
 * Keeps the text of an entry field, its labels and the keyboard focus in step. Changes by typing
 * and Backspace go through setText, which applies the limit, refreshes the labels and then runs
 * the actions. The focus is one reference per world, paired with each field's focused flag; focus
 * and endEdit change both together.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <iterator>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/ui/graphemes.h"
#include "platform/ui/text_entry.h"

namespace gs {

GS_COMPONENT(InputField);

namespace {
struct Focus {
    Ref<InputField> field;
};
Ref<InputField>& focusOf(const World& world) { return world.local<Focus>().field; }
}  // namespace

InputField* InputField::focusedField(const World& world) { return focusOf(world).get(); }

void InputField::start() { refreshDisplay(); }

void InputField::onDisable() {
    // A disabled field gives up the focus, which also runs onEndEdit.
    if (focused) endEdit();
}

void InputField::refreshDisplay() {
    // What a player typed shows as typed, never as a string of the game;
    // while the field has the focus, a caret after it shows where typing goes.
    if (Text* shown = textComponent.get()) {
        shown->text = text;
        shown->translate = false;
        shown->caret = focused;
    }
    if (Text* hint = placeholder.get()) hint->gameObject().setActive(text.empty());
}

void InputField::setText(const std::string& value) {
    const std::string cut = characterLimit > 0 ? graphemePrefix(value, static_cast<size_t>(characterLimit)) : value;
    // Typing at the limit cuts back to the same text, so no action runs.
    if (cut == text) return;
    text = cut;
    refreshDisplay();
    runActions(log(), onValueChanged, Json(text));
}

void InputField::setPlaceholderText(const std::string& value) {
    if (Text* hint = placeholder.get()) hint->text = value;
}

void InputField::focus() {
    if (!interactable || focused) return;
    Ref<InputField>& focus = focusOf(world());
    // The other field must end first: its endEdit hides the text entry, which would undo the
    // showTextEntry below.
    if (InputField* other = focus.get(); other && other != this) other->endEdit();
    focused = true;
    focus = this;
    showTextEntry(text);
    refreshDisplay();
}

void InputField::endEdit() {
    if (!focused) return;
    // Cleared before the actions run, so an onEndEdit action that calls endEdit again returns at
    // once.
    focused = false;
    if (Ref<InputField>& focus = focusOf(world()); focus == this) focus = nullptr;
    hideTextEntry();
    refreshDisplay();
    runActions(log(), onEndEdit, Json(text));
}

void InputField::typeText(const std::string& utf8) {
    if (focused) setText(text + utf8);
}

void InputField::backspace() {
    if (!focused || text.empty()) return;
    setText(withoutLastGrapheme(text));
}

void InputField::focusNext() {
    std::vector<InputField*> fields;
    // This field stays in the list even when it no longer takes the focus, because its place
    // decides which comes next. From the last of three the focus goes to the first.
    for (InputField* field : world().findObjectsOfType<InputField>())
        if (field == this || (field->interactable && field->isActiveAndEnabled())) fields.push_back(field);
    const auto at = std::find(fields.begin(), fields.end(), this);
    if (at == fields.end() || fields.size() < 2) return;
    (std::next(at) == fields.end() ? fields.front() : *std::next(at))->focus();
}

void InputField::onPointerClick(const PointerEvent&) { focus(); }

}  // namespace gs
