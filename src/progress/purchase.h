#pragma once
#include <string>

// The shop's coin balance, "totalCoins".
int coinBalance();
// Takes `price` from "totalCoins" and stores 1 under the item's unlock flag.
void payAndUnlock(int price, const std::string& flagKey);
