#pragma once
#include <string>
#include <vector>

namespace gs {
class Application;
}

// The addresses the menu opens, from "links" in the application's settings
// (assets/settings.json).
namespace menu_links {

// The game's store page: the store's address, "/store/apps/details" and "?id=" with the package identifier.
std::string storePage(const gs::Application& app);
std::string socialPageApp(const gs::Application& app);  // the social page in the social network's own app
std::string socialPageWeb(const gs::Application& app);  // the same page on the web
std::string privacyPolicy(const gs::Application& app);
std::string moreGames(const gs::Application& app);
// This desktop build has no Android package manager: the packages it reports
// as installed are those "installedPackages" lists (none by default).
std::vector<std::string> installedPackages(const gs::Application& app);

}  // namespace menu_links
