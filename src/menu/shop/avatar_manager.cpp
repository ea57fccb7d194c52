/*
 * Supplies the avatar panel's names, preference keys and options to the shared ItemPanel code as
 * one constant record.
 */
#include "menu/shop/avatar_manager.h"

#include "platform/data/component_table.h"

GS_COMPONENT(avatarManager);

const ItemPanel::Kind& avatarManager::kind() const {
    static const Kind avatar{"avatar", "avatars", PrefKey::avatarUnlockedSuffix, PrefKey::avatarnum, 1, false};
    return avatar;
}
