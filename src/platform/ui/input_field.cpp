#include "platform/ui/input_field.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(InputField);

namespace {
struct Focus {
    Ref<InputField> field;
};
Ref<InputField>& focusOf(const World& world) { return world.local<Focus>().field; }

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void textInputEnabled(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}
}  // namespace

size_t utf8Length(const std::string& text) {
    size_t n = 0;
    for (char c : text) n += continuation(c) ? 0 : 1;
    return n;
}

std::string utf8Prefix(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (!continuation(text[i]) && seen++ == count) return text.substr(0, i);
    return text;
}

InputField* InputField::focusedField(const World& world) { return focusOf(world).get(); }

void InputField::start() { refreshDisplay(); }

void InputField::onDisable() {
    if (focused) endEdit();
}

void InputField::refreshDisplay() {
    // What a player typed shows as typed, never as a string of the game.
    if (Text* shown = textComponent.get()) {
        shown->text = text;
        shown->translate = false;
    }
    if (Text* hint = placeholder.get()) hint->gameObject().setActive(text.empty());
}

void InputField::setText(const std::string& value) {
    const std::string cut = characterLimit > 0 ? utf8Prefix(value, static_cast<size_t>(characterLimit)) : value;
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
    if (InputField* other = focus.get(); other && other != this) other->endEdit();
    focused = true;
    focus = this;
    textInputEnabled(true);
}

void InputField::endEdit() {
    if (!focused) return;
    focused = false;
    if (Ref<InputField>& focus = focusOf(world()); focus == this) focus = nullptr;
    textInputEnabled(false);
    runActions(log(), onEndEdit, Json(text));
}

void InputField::typeText(const std::string& utf8) {
    if (focused) setText(text + utf8);
}

void InputField::backspace() {
    if (!focused || text.empty()) return;
    size_t end = text.size() - 1;
    while (end > 0 && continuation(text[end])) --end;
    setText(text.substr(0, end));
}

void InputField::onPointerClick(const PointerEvent&) { focus(); }

}  // namespace gs
