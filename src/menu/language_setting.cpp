/*
 * Steps through the language codes in the order the strings service lists them, wrapping from the
 * last to the first. A tap applies the choice, stores it, then refreshes the caption.
 */
#include "menu/language_setting.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/system_locales.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/strings.h"

GS_COMPONENT(LanguageSetting);

void LanguageSetting::start() { showChoice(); }

void LanguageSetting::next() {
    gs::Strings* strings = world().service<gs::Strings>();
    if (!strings) return;
    const std::vector<std::string> codes = strings->codes();
    if (codes.empty()) return;
    const auto at = std::find(codes.begin(), codes.end(), strings->chosen());
    // A chosen code that is not in the list also leads to the first one. With en, de and fr, en
    // gives de and fr gives en.
    const std::string& following = at == codes.end() || at + 1 == codes.end() ? codes.front() : *(at + 1);
    strings->choose(following);
    prefs().setString(gs::kLanguagePreference, following);
    showChoice();
}

void LanguageSetting::showChoice() {
    gs::Text* text = caption.get();
    const gs::Strings::Language* language = stringsOf(world()).language(stringsOf(world()).chosen());
    if (text && language) text->text = language->name;
}
