/*
 * Looks up addresses and package names in the application's settings document on each call,
 * keeping no copy between calls. An address that is missing or not text is logged and comes back
 * empty.
 */
#include "common/menu_links.h"

#include "platform/app/application.h"
#include "platform/core/log.h"

namespace menu_links {

namespace {
gs::Json settingsOf(const gs::Application& app, const char* key) {
    const gs::Json& settings = app.settingsDocument();
    auto it = settings.find(key);
    // A missing key becomes a null value, so callers test the type instead of handling an absent
    // entry.
    return it == settings.end() ? gs::Json() : *it;
}

std::string link(const gs::Application& app, const char* name) {
    const gs::Json links = settingsOf(app, "links");
    // The checks run in this order because a constant object may be indexed only by a key it has.
    if (links.is_object() && links.contains(name) && links[name].is_string()) return links[name].get<std::string>();
    app.log().warning("MENU: settings.json has no text under links.{}", name);
    return "";
}
}  // namespace

std::string storePage(const gs::Application& app) {
    return link(app, "store") + "/store/apps/details?id=" + app.identifier();
}
std::string socialPageApp(const gs::Application& app) { return link(app, "socialApp"); }
std::string socialPageWeb(const gs::Application& app) { return link(app, "socialWeb"); }
std::string privacyPolicy(const gs::Application& app) { return link(app, "privacyPolicy"); }
std::string moreGames(const gs::Application& app) { return link(app, "moreGames"); }

std::vector<std::string> installedPackages(const gs::Application& app) {
    std::vector<std::string> packages;
    // A null value iterates as empty, so a missing list gives no packages and no warning.
    for (const gs::Json& p : settingsOf(app, "installedPackages"))
        if (p.is_string()) packages.push_back(p.get<std::string>());
    return packages;
}

}  // namespace menu_links
