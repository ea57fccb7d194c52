#pragma once
#include <string>

namespace gs {
class PrefStore;
}

// The shop's coin balance, "totalCoins".
int coinBalance(const gs::PrefStore& prefs);
// Takes `price` from "totalCoins" and stores 1 under the item's unlock flag.
void payAndUnlock(gs::PrefStore& prefs, int price, const std::string& flagKey);
