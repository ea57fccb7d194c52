#include "platform/ui/input_field.h"

#include <SDL.h>

#include "platform/data/component_registry.h"

namespace gs {

GS_COMPONENT(InputField);

namespace {
Ref<InputField> gFocused;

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

InputField* InputField::focusedField() { return gFocused.get(); }

void InputField::start() { refreshDisplay(); }

void InputField::onDisable() {
    if (focused) endEdit();
}

void InputField::refreshDisplay() {
    if (Text* shown = textComponent.get()) shown->text = text;
    if (Text* hint = placeholder.get()) hint->gameObject().setActive(text.empty());
}

void InputField::setText(const std::string& value) {
    const std::string cut = characterLimit > 0 ? utf8Prefix(value, static_cast<size_t>(characterLimit)) : value;
    if (cut == text) return;
    text = cut;
    refreshDisplay();
    runActions(onValueChanged, Json(text));
}

void InputField::setPlaceholderText(const std::string& value) {
    if (Text* hint = placeholder.get()) hint->text = value;
}

void InputField::focus() {
    if (!interactable || focused) return;
    if (InputField* other = gFocused.get(); other && other != this) other->endEdit();
    focused = true;
    gFocused = this;
    textInputEnabled(true);
}

void InputField::endEdit() {
    if (!focused) return;
    focused = false;
    if (gFocused == this) gFocused = nullptr;
    textInputEnabled(false);
    runActions(onEndEdit, Json(text));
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
