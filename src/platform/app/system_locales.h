#pragma once
#include <string>
#include <vector>

namespace gs {

class PrefStore;
class Strings;

// The preference that holds the language a player chose in the menu ("de");
// without it the game reads in the system's language.
inline constexpr const char* kLanguagePreference = "language";

// The languages the system's user prefers, most wanted first ("de_DE", "en").
std::vector<std::string> systemLocales();
// Chooses the stored language when there is one the game has, else the first of `locales` it has, else English.
void chooseLanguage(Strings& strings, const PrefStore& prefs, const std::vector<std::string>& locales);

}  // namespace gs
