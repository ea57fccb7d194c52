#include "app/match_chain.h"

#include <fmt/format.h>

#include "app/process_memory.h"
#include "common/pref_keys.h"
#include "match/autoplayer.h"
#include "menu/menu_manager.h"
#include "menu/rate_us_popup.h"
#include "platform/ads/ads_system.h"
#include "platform/app/application.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/prefs/pref_store.h"

GS_COMPONENT(MatchChain);

namespace {
constexpr float kPanelLooked = 1.0f;     // seconds the end panel shows before leaving
constexpr float kPanelAtLatest = 8.0f;   // seconds after a decision: leave even without a panel
constexpr float kMenuLooked = 1.0f;      // seconds in the menu before the next match
constexpr float kAdvertLooked = 2.0f;    // seconds a full-screen advert shows before it is closed
constexpr float kLongestMatch = 600.0f;  // of game time without an ending: stuck

double megabytes(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

bool panelShown(const Manager& manager) {
    for (const gs::Ref<gs::GameObject>& panel : {manager.winPanel, manager.failedPAnel, manager.bonusPanel})
        if (const gs::GameObject* shown = panel.get(); shown && shown->activeSelf()) return true;
    return false;
}
}  // namespace

void MatchChain::update() {
    const float dt = clock().unscaledDeltaTime;
    sinceLastEnd_ += dt;
    if (played_ >= matches) return;
    if (sinceLastEnd_ > kLongestMatch) return stop("no match ended for 600 s");
    closeAdvert(dt);
    Manager* manager = Manager::instance(world());
    if (manager && manager->aracde) {
        inMenu_ = 0.0f;
        follow(*manager);
        return;
    }
    MenuManager* menu = MenuManager::instance(world());
    if (!menu) return;  // the start scene, or a loading screen
    inMenu_ += dt;
    if (inMenu_ >= kMenuLooked && !answerRateDialog()) {
        inMenu_ = 0.0f;
        menu->onClickArcade();
    }
}

void MatchChain::closeAdvert(float dt) {
    gs::AdsSystem* ads = world().service<gs::AdsSystem>();
    advertShown_ = ads && ads->coversScreen() ? advertShown_ + dt : 0.0f;
    if (advertShown_ < kAdvertLooked) return;
    advertShown_ = 0.0f;
    ads->scriptEvent(gs::Json{{"ad", "skip"}});
}

// The dialog's "Later" button shows a few seconds after it opens; true while the dialog is open.
bool MatchChain::answerRateDialog() {
    RateUS_Popup* rate = RateUS_Popup::instance(world());
    const gs::GameObject* dialog = rate ? rate->popUp.get() : nullptr;
    if (!dialog || !dialog->activeInHierarchy()) return false;
    gs::GameObject* later = rate->later.get();
    if (gs::Button* button = later && later->activeInHierarchy() ? later->getComponent<gs::Button>() : nullptr)
        button->click();
    return true;
}

void MatchChain::follow(Manager& manager) {
    if (match_.get() != &manager) {
        // A won tutorial reloads the level by itself, before any panel.
        if (decided_ && !written_) writeLine();
        if (played_ >= matches) return;
        match_ = &manager;
        decided_.reset();
        written_ = false;
        sinceDecided_ = panelShown_ = 0.0f;
        levelAtStart_ = prefs().getInt(PrefKey::levelNum);
        matchNumAtStart_ = prefs().getInt(PrefKey::matchNum);
        startedAt_ = clock().time;
    }
    if (manager.result == MatchResult::undecided || written_) return;
    if (!decided_) {
        const LevelInfo* level = manager.currentLevelInfo.get();
        decided_ = Decided{level ? level->gameObject().name() : "?", manager.result, clock().time - startedAt_};
    }
    const float dt = clock().unscaledDeltaTime;
    sinceDecided_ += dt;
    if (panelShown(manager)) panelShown_ += dt;
    // Out as the panel's menu button leads, once the panel (with the progress it wrote) is up.
    if (panelShown_ < kPanelLooked && sinceDecided_ < kPanelAtLatest) return;
    writeLine();
    if (played_ < matches) manager.loadMainMenu();
}

void MatchChain::writeLine() {
    written_ = true;
    sinceLastEnd_ = 0.0f;
    ++played_;
    const ProcessMemory memory = processMemory();
    if (report)
        *report << fmt::format("match {} of {}: level {} ({}) {} after {:.1f} s; levelNum {} -> {}, matchNum {} -> {}; "
                               "heap {:.1f} MB, rss {:.1f} MB, peak rss {:.1f} MB\n",
                               played_, matches, levelAtStart_, decided_->level, resultText(decided_->result),
                               decided_->after, levelAtStart_, prefs().getInt(PrefKey::levelNum), matchNumAtStart_,
                               prefs().getInt(PrefKey::matchNum), megabytes(memory.heapInUse),
                               megabytes(memory.resident), megabytes(memory.peakResident))
                << std::flush;
    // The built-in player's records of earlier matches would grow with the run.
    for (Autoplayer* player : world().findObjectsOfType<Autoplayer>()) player->forgetEarlierMatches();
    if (played_ >= matches) stop(nullptr);
}

void MatchChain::stop(const char* why) {
    if (why && report) *report << "stopped: " << why << "\n" << std::flush;
    if (why) log().error("SOAK: {}", why);
    app().quit();
}
