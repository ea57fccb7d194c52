/*
 * Reads the menu's addresses and the reported package list from the running engine's settings at
 * each call, without a cache. A missing or wrongly typed entry yields an empty result instead of
 * an error.
 */
#include "menu/menu_links.h"

#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"

namespace menu_links {

namespace {
// Gives a null value when no engine runs or the key is absent, so callers must check the type
// before using it.
gs::Json settingsOf(const char* key) {
    const gs::Engine* engine = gs::currentEngine();
    if (!engine) return nullptr;
    auto it = engine->settings().find(key);
    return it == engine->settings().end() ? gs::Json() : *it;
}

std::string link(const char* name) {
    const gs::Json links = settingsOf("links");
    // The object test comes first, because a null value has no names to look up.
    if (links.is_object() && links.contains(name) && links[name].is_string()) return links[name].get<std::string>();
    gs::log::warning("MENU: settings.json has no text under links.{}", name);
    return "";
}
}  // namespace

std::string storePage() { return link("store") + "/store/apps/details?id=" + gs::app::identifier(); }
std::string socialPageApp() { return link("socialApp"); }
std::string socialPageWeb() { return link("socialWeb"); }
std::string privacyPolicy() { return link("privacyPolicy"); }
std::string moreGames() { return link("moreGames"); }

std::vector<std::string> installedPackages() {
    std::vector<std::string> packages;
    // A null value has no elements, so without the setting the list stays empty.
    for (const gs::Json& p : settingsOf("installedPackages"))
        if (p.is_string()) packages.push_back(p.get<std::string>());
    return packages;
}

}  // namespace menu_links
