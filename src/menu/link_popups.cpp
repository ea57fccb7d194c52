#include "menu/link_popups.h"

#include "flow/ads/ads_manager.h"
#include "menu/menu_links.h"
#include "platform/app/application.h"
#include "platform/data/component_registry.h"

GS_COMPONENT(PrivacyPolicy);
GS_COMPONENT(_MoreGames);
GS_COMPONENT(facebook);

void PrivacyPolicy::btnYes() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    gs::app::openLink(ads->PrivacyPolicyLink);
    btnNo();
}

void _MoreGames::btnYes() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    gs::app::openLink(ads->moreGamesLink);
    btnNo();
}

void facebook::FacebookClick() {
    if (!AdsManager::Instance()) return;
    gs::app::openLink(checkPackageAppIsPresent(socialApp) ? menu_links::socialPageApp() : menu_links::socialPageWeb());
}

bool facebook::checkPackageAppIsPresent(const std::string& package) const {
    for (const std::string& installed : menu_links::installedPackages())
        if (installed == package) return true;
    return false;
}
