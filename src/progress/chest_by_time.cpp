/*
 * Runs a reward chest that opens once a waiting period on the real clock is over. The opening
 * moment is kept in the preferences, so the wait carries on after a restart. awake reads or
 * creates that moment, then a routine compares it with the clock about once a second until the
 * chest opens and the routine ends. GetReward pays out, stores the next moment and begins the wait
 * again.
 */
#include "progress/chest_by_time.h"

#include <cmath>
#include <string>

#include "common/constants.h"
#include "flow/ads/reward_events.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/core/world_events.h"
#include "platform/data/component_table.h"
#include "platform/prefs/pref_store.h"
#include "progress/chest_date.h"

GS_COMPONENT(ChestByTime);

namespace {
// A label that is not set is skipped.
void setText(const gs::Ref<gs::Text>& label, const std::string& text) {
    if (gs::Text* t = label.get()) t->text = text;
}
}  // namespace

void ChestByTime::awake() {
    gs::WorldEvents<BalancesCredited>::listen(*this, &ChestByTime::showCashBalance);
    if (app().isDevelopment() && clearPrefs) prefs().deleteAll();
    const std::string stored = prefs().getString(PrefKey::UnlockChestTime, PrefDefault::UnlockChestTime);
    if (!prefs().hasKey(PrefKey::UnlockChestTime)) {
        storeNextOpening();  // a new player waits one full period
    } else if (!ChestDate::localTicksOfStored(stored)) {
        log().warning("CHEST: \"{}\" holds '{}', which is no moment; the chest waits a new period",
                         PrefKey::UnlockChestTime, stored);
        storeNextOpening();
    }
    // Read back even when it has just been written, so the target has the same precision now as
    // after a restart.
    targetDate = ChestDate::localTicksOfStored(prefs().getString(PrefKey::UnlockChestTime)).value_or(0);
    showCashBalance();
    showOpen(false);
    startTimer();
}

void ChestByTime::storeNextOpening() {
    // The period may be a fraction of an hour: 1.5 gives 5400 seconds.
    const auto period = std::chrono::duration<double, std::ratio<3600>>(timeInHours);
    const auto at = gameObject().world().realClock().now() + std::chrono::duration_cast<gs::RealClock::Duration>(period);
    prefs().setString(PrefKey::UnlockChestTime, ChestDate::toStored(at));
}

void ChestByTime::startTimer() {
    if (timer_) stopRoutine(timer_);
    timer_ = 0;
    // Must be cleared before the routine starts, because its first pass runs at once and may set
    // it again.
    isOpen = false;
    const gs::RoutineId started = startRoutine(Timer());
    // The first comparison runs at once; a chest that opened there has no timer left.
    if (!isOpen) timer_ = started;
}

gs::Routine ChestByTime::Timer() {
    while (true) {
        CompairTime();
        // On the first pass timer_ is still 0, so CompairTime has no routine to stop and this
        // return is what ends it.
        if (isOpen) co_return;
        co_await waitRealtime(1.0f);
    }
}

void ChestByTime::CompairTime() {
    currentDate = ChestDate::localTicks(gameObject().world().realClock().now());
    const std::string reward = std::to_string(rewardCash);
    // The comparison is strict: at the exact target moment the chest still shows zero time left
    // and opens on a later pass.
    if (targetDate < currentDate) {
        showOpen(true);
        setText(chestInfo, "Get " + reward + " cash Now.");
        setText(recievedCash, "Recieve " + reward + " cash");
        setText(cashDisplayerText, reward + " $");
        isOpen = true;
        if (timer_) stopRoutine(timer_);
        timer_ = 0;
        return;
    }
    const int64_t left = (targetDate - currentDate) / ChestDate::ticksPerSecond;  // whole seconds
    // The numbers have no leading zeros: 3725 seconds show as 1 : 2 : 5.
    const std::string h = std::to_string(left / 3600 % 24), m = std::to_string(left / 60 % 60), s = std::to_string(left % 60);
    setText(hours, h);
    setText(min, m);
    setText(sec, s);
    setText(chestInfo, "Get " + reward + " cash in " + h + " : " + m + " : " + s + " .");
}

void ChestByTime::GetReward() {
    if (!isOpen) return;  // a second press before the button hides must not pay twice
    Constants::Cash(prefs(), Constants::Cash(prefs()) + rewardCash);
    // The sound plays only while the sfx preference is 0.
    if (gs::AudioSource* player = soundPlayer.get();
        player && collectSound && prefs().getInt(PrefKey::sfx, PrefDefault::sfx) == 0)
        player->playOneShot(collectSound);
    // The new period counts from this claim, not from the moment the chest opened. isOpen stays
    // true until startTimer clears it, after the new target is set.
    storeNextOpening();
    targetDate = ChestDate::localTicksOfStored(prefs().getString(PrefKey::UnlockChestTime)).value_or(0);
    showCashBalance();
    showOpen(false);
    startTimer();
}

// The two objects are switched as opposites, and one that is not set is skipped.
void ChestByTime::showOpen(bool open) {
    if (gs::GameObject* o = lockedObject.get()) o->setActive(!open);
    if (gs::GameObject* o = unlockedObject.get()) o->setActive(open);
}

void ChestByTime::showCashBalance() { setText(cashBalance, std::to_string(Constants::Cash(prefs()))); }
