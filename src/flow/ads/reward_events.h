#pragma once
#include <string>

// What the rewarded-video handler tells the rest of the game through
// gs::WorldEvents, so the advertising manager knows nothing of the parts that
// show a reward: the menu and the chest listen for changed balances, the
// match for its doubled reward, the shared popup for what the player is told.
struct BalancesCredited {};
struct DoubleRewardCredited {};
struct RewardNotice {
    std::string popup;  // "complete" or "fail"
    std::string heading;
    std::string message;
};
