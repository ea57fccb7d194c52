/*
 * Gives the table panel its store keys, its lock child and its message words.
 */
#include "menu/shop/table_manager.h"

#include "platform/data/component_table.h"

GS_COMPONENT(tableManager);

const ItemPanel::Kind& tableManager::kind() const {
    static const Kind table{"table", "tables", PrefKey::tableUnlockedSuffix, PrefKey::tablenum, 0, false};
    return table;
}
