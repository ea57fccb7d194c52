#pragma once
#include <string>
#include <vector>

// The addresses the menu opens, from "links" in assets/settings.json.
namespace menu_links {

// The game's store page: the store's address, "/store/apps/details" and "?id=" with the package identifier.
std::string storePage();
std::string socialPageApp();  // the social page in the social network's own app
std::string socialPageWeb();  // the same page on the web
std::string privacyPolicy();
std::string moreGames();
// This desktop build has no Android package manager: the packages it reports
// as installed are those "installedPackages" lists (none by default).
std::vector<std::string> installedPackages();

}  // namespace menu_links
