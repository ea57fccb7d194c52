#include "progress/purchase.h"

#include "platform/prefs/pref_store.h"
#include "progress/pref_keys.h"

int coinBalance() { return gs::prefs().getInt(PrefKey::totalCoins, PrefDefault::totalCoins); }

void payAndUnlock(int price, const std::string& flagKey) {
    // STORE: the charge and the flag belong in one transaction once the store offers one.
    gs::prefs().setInt(PrefKey::totalCoins, coinBalance() - price);
    gs::prefs().setInt(flagKey, 1);
}
