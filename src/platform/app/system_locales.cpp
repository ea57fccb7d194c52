/*
 * Reads the user's preferred locales from SDL and picks the game's language, with a stored choice
 * going before them.
 */
#include "platform/app/system_locales.h"

#include <SDL.h>

#include "platform/prefs/pref_store.h"
#include "platform/ui/strings.h"

namespace gs {

std::vector<std::string> systemLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // SDL ends the list with an entry whose language is null; the country may be null too, which
    // gives "de" instead of "de_DE".
    for (const SDL_Locale* l = locales; l->language; ++l)
        out.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
    SDL_free(locales);
    return out;
}

void chooseLanguage(Strings& strings, const PrefStore& prefs, const std::vector<std::string>& locales) {
    const std::string stored = prefs.getString(kLanguagePreference, "");
    if (!stored.empty() && strings.language(stored)) {
        strings.choose(stored);
        return;
    }
    strings.chooseFromLocales(locales);
}

}  // namespace gs
