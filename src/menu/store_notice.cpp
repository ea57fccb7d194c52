/*
 * Decides once, on awake, from whether the store names a file.
 */
#include "menu/store_notice.h"

#include "platform/data/component_table.h"
#include "platform/prefs/pref_store.h"

GS_COMPONENT(StoreNotice);

void StoreNotice::awake() { gameObject().setActive(prefs().file().empty()); }
