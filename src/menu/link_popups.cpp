/*
 * Opens the menu's links through the application and hides the two plain link popups afterwards.
 * The advertising manager is looked up at each tap, and without it the handlers return before
 * btnNo, so the popup stays open.
 */
#include "menu/link_popups.h"

#include "common/menu_links.h"
#include "flow/ads/ads_manager.h"
#include "platform/app/application.h"
#include "platform/data/component_table.h"

GS_COMPONENT(PrivacyPolicy);
GS_COMPONENT(_MoreGames);
GS_COMPONENT(facebook);

void PrivacyPolicy::btnYes() {
    AdsManager* ads = AdsManager::Instance(world());
    if (!ads) return;
    app().openLink(ads->PrivacyPolicyLink);
    btnNo();
}

void _MoreGames::btnYes() {
    AdsManager* ads = AdsManager::Instance(world());
    if (!ads) return;
    app().openLink(ads->moreGamesLink);
    btnNo();
}

void facebook::FacebookClick() {
    // The manager serves only as a condition here; the addresses come from menu_links.
    if (!AdsManager::Instance(world())) return;
    // An app address that cannot be opened (this build opens web addresses only) falls back to the web page.
    if (checkPackageAppIsPresent(socialApp) && app().openLink(menu_links::socialPageApp(app()))) return;
    app().openLink(menu_links::socialPageWeb(app()));
}

// Compares whole package names, so a longer name that merely contains this one does not count.
bool facebook::checkPackageAppIsPresent(const std::string& package) const {
    for (const std::string& installed : menu_links::installedPackages(app()))
        if (installed == package) return true;
    return false;
}
