/*
 * Opens a scene by number or by name behind a progress display. Each public call activates the
 * object and starts a private routine, which waits and then stores the pending load in a. Until
 * that happens update returns at once; afterwards it copies the progress into the bar and the
 * counter, and destroys the object once the load is done.
 */
#include "flow/loading.h"

#include <cstdio>

#include "flow/ads/ads_manager.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"

GS_COMPONENT(Loading);

void Loading::onEnable() {
    if (loadingBar) loadingBar->fillAmount = 0.0f;
    if (LoadingCounter) LoadingCounter->text = "0 %";
}

void Loading::LoadLevel(int level, float delay) {
    gameObject().setActive(true);
    startRoutine(loadLevel(level, delay));
}

void Loading::LoadLevel(std::string level, float delay) {
    gameObject().setActive(true);
    startRoutine(loadLevel(std::move(level), delay));
}

gs::Routine Loading::loadLevel(int level, float delay) {
    co_await wait(delay);
    // By number the interstitial comes before the load starts.
    if (AdsManager* ads = AdsManager::Instance(world())) ads->LoadingGame();
    a = scenes().loadAsync(level);
}

gs::Routine Loading::loadLevel(std::string level, float delay) {
    co_await wait(delay);
    // By name it comes after.
    a = scenes().loadAsync(level);
    if (AdsManager* ads = AdsManager::Instance(world())) ads->LoadingGame();
}

std::string Loading::percentText(float progress) {
    char number[32];
    std::snprintf(number, sizeof number, "%.7g", static_cast<double>(progress * 100.0f));
    return std::string(number).substr(0, 4) + " %";
}

void Loading::update() {
    if (!a) return;
    if (loadingBar) loadingBar->fillAmount = a->progress();
    if (LoadingCounter) LoadingCounter->text = percentText(a->progress());
    if (a->isDone()) world().destroy(&gameObject());
}
