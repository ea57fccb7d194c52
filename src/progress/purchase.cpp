#include "progress/purchase.h"

#include "platform/prefs/pref_store.h"
#include "progress/pref_keys.h"

int coinBalance() { return gs::prefs().getInt(PrefKey::totalCoins, PrefDefault::totalCoins); }

void payAndUnlock(int price, const std::string& flagKey) {
    // One commit: a purchase is never paid for without its item, nor the reverse.
    gs::prefs().transaction([&] {
        gs::prefs().setInt(PrefKey::totalCoins, coinBalance() - price);
        gs::prefs().setInt(flagKey, 1);
    });
}
