#pragma once
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// The menu's reward chest: closed, it counts down to its stored moment;
// once that has passed it opens and shows its reward and a collect button.
// Collecting credits the reward to the cash balance and starts the next
// period. The moment lives in "UnlockChestTime", so the wait goes on across runs.
class ChestByTime : public gs::Behaviour {
public:
    int rewardCash = 0;
    double timeInHours = 0.0;
    gs::Ref<gs::GameObject> lockedObject, unlockedObject;
    gs::Ref<gs::Text> cashDisplayerText;
    gs::Ref<gs::Text> hours, min, sec;
    gs::Ref<gs::Text> chestInfo, recievedCash;
    gs::Ref<gs::Text> cashBalance;  // optional: the "Cash" balance the chest pays into
    gs::Ref<gs::AudioSource> soundPlayer;  // optional, with collectSound: heard on collecting while effects are on
    gs::AudioClip collectSound;
    int time = 0;
    bool clearPrefs = false;  // development runs only: erase the whole store on creation
    // Run-time: local times in ticks at the last comparison, and of the opening.
    int64_t currentDate = 0;
    int64_t targetDate = 0;
    bool isOpen = false;

    void awake() override;
    void CompairTime();
    void GetReward();

    template <class T> static void describe(T& t) {
        t.field("rewardCash", &ChestByTime::rewardCash);
        t.field("timeInHours", &ChestByTime::timeInHours);
        t.field("lockedObject", &ChestByTime::lockedObject);
        t.field("unlockedObject", &ChestByTime::unlockedObject);
        t.field("cashDisplayerText", &ChestByTime::cashDisplayerText);
        t.field("hours", &ChestByTime::hours);
        t.field("min", &ChestByTime::min);
        t.field("sec", &ChestByTime::sec);
        t.field("chestInfo", &ChestByTime::chestInfo);
        t.field("recievedCash", &ChestByTime::recievedCash);
        t.field("cashBalance", &ChestByTime::cashBalance);
        t.field("soundPlayer", &ChestByTime::soundPlayer);
        t.field("collectSound", &ChestByTime::collectSound);
        t.field("time", &ChestByTime::time);
        t.field("clearPrefs", &ChestByTime::clearPrefs);
        t.state("currentDate", &ChestByTime::currentDate);
        t.state("targetDate", &ChestByTime::targetDate);
        t.state("isOpen", &ChestByTime::isOpen);
        t.operation("CompairTime", &ChestByTime::CompairTime);
        t.operation("GetReward", &ChestByTime::GetReward);
    }

    // Shows the stored "Cash" balance; also called when a video credits cash.
    void showCashBalance();

private:
    gs::Routine Timer();
    void startTimer();
    void storeNextOpening();
    void showOpen(bool open);
    gs::RoutineId timer_ = 0;
};
