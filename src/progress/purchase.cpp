#include "progress/purchase.h"

#include "common/pref_keys.h"
#include "platform/prefs/pref_store.h"

int coinBalance(const gs::PrefStore& prefs) { return prefs.getInt(PrefKey::totalCoins, PrefDefault::totalCoins); }

void payAndUnlock(gs::PrefStore& prefs, int price, const std::string& flagKey) {
    // One commit: a purchase is never paid for without its item, nor the reverse.
    prefs.transaction([&] {
        prefs.setInt(PrefKey::totalCoins, coinBalance(prefs) - price);
        prefs.setInt(flagKey, 1);
    });
}
