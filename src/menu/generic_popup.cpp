/*
 * Keeps one set of named popups alive across scenes and opens them by name, on a direct call or a
 * RewardNotice event. ShowPopup records each opened panel in openOrder_, which closeTopmost reads
 * from the newest back. OK buttons and timers hide panels without touching that list, so
 * closeTopmost has to pass over entries already hidden.
 */
#include "menu/generic_popup.h"

#include "common/pref_keys.h"
#include "flow/ads/reward_events.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/core/world_events.h"
#include "platform/prefs/pref_store.h"

GS_COMPONENT(GenericPopup);

void GenericPopup::awake() {
    // One set serves the whole run: the copy that comes with a reloaded menu steps aside.
    if (GenericPopup* shared = instance(world()); shared && shared != this) {
        // Returning here keeps the duplicate from listening for notices, which would otherwise be
        // handled twice.
        gameObject().world().destroy(&gameObject());
        return;
    }
    instance.set(*this);
    gs::WorldEvents<RewardNotice>::listen(*this, [](GenericPopup& popup, const RewardNotice& notice) {
        popup.ShowPopup(notice.popup, notice.heading, notice.message, false);
    });
    gameObject().world().keepAcrossScenes(&gameObject());
    for (Popup& p : popups) {
        if (gs::GameObject* panel = p.panel.get()) panel->setActive(false);
        if (gs::Button* ok = p.btn_ok.get()) {
            // The listener holds its own copy of the reference, so it does not depend on the loop
            // variable, and it tests the panel at each click.
            gs::Ref<gs::GameObject> panel = p.panel;
            ok->addListener([panel] {
                if (panel) panel->setActive(false);
            });
        }
    }
}

bool GenericPopup::ShowPopup(const std::string& name, const std::string& heading, const std::string& description,
                             bool DisablePopup) {
    Popup* found = nullptr;
    // The first entry with the name wins, and one named "null" is never matched, even by that
    // name.
    for (Popup& p : popups)
        if (p.popupName != "null" && p.popupName == name) {
            found = &p;
            break;
        }
    if (!found) {
        log().error("popup " + name + " not available.");
        return false;
    }
    if (DisablePopup) startRoutine(okbuttonOff(found->panel));
    if (gs::Text* t = found->heading.get()) t->text = heading;
    if (gs::Text* t = found->description.get()) t->text = description;
    if (gs::GameObject* panel = found->panel.get()) {
        panel->setActive(true);
        // Removing the old entry first keeps a panel listed once, at its latest place: opening A,
        // B and A again leaves B, A.
        std::erase(openOrder_, found->panel);
        openOrder_.push_back(found->panel);
    }
    if (!found->additionalObjs.empty())
        if (gs::GameObject* effect = found->additionalObjs.front().get()) {
            // Only the first additional object is used, and it is destroyed a second later, not
            // hidden.
            effect->setActive(true);
            startRoutine(destroyAfter(effect, 1.0f));
        }
    if (prefs().getInt(PrefKey::Sound, PrefDefault::SoundForPopup) == 1)
        if (gs::AudioSource* source = startAudioSource.get(); source && found->audio) source->playOneShot(found->audio);
    return true;
}

void GenericPopup::BtnOkClick(gs::GameObject* ObjectToDisable) {
    if (ObjectToDisable) ObjectToDisable->setActive(false);
}

void GenericPopup::OnPoppersDestroy(gs::GameObject* poppers) {
    if (poppers) gameObject().world().destroy(poppers);
}

// If A and then B were opened and B was closed by its button, this drops B, hides A and returns
// true. False means no listed panel was still active.
bool GenericPopup::closeTopmost() {
    while (!openOrder_.empty()) {
        gs::Ref<gs::GameObject> last = openOrder_.back();
        openOrder_.pop_back();
        if (last && last->activeSelf()) {
            last->setActive(false);
            return true;
        }
    }
    return false;
}

// The reference is taken by value because the routine outlives the call that started it, and the
// panel is tested again after the wait.
gs::Routine GenericPopup::okbuttonOff(gs::Ref<gs::GameObject> panel) {
    co_await wait(3.0f);
    if (panel) panel->setActive(false);
}

gs::Routine GenericPopup::destroyAfter(gs::Ref<gs::GameObject> object, float seconds) {
    co_await wait(seconds);
    OnPoppersDestroy(object.get());
}
