#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world_instance.h"
#include "platform/data/record_codec.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

// The shared message popup: a set of named panels that lives across scenes.
// Any part of the game shows a message with ShowPopup("complete" or "fail", ...).
class GenericPopup : public gs::Behaviour {
public:
    struct Popup {
        std::string popupName = "null";
        gs::Ref<gs::GameObject> panel;
        gs::Ref<gs::Text> heading;
        gs::Ref<gs::Text> description;
        gs::AudioClip audio;
        gs::Ref<gs::Button> btn_ok;
        std::vector<gs::Ref<gs::GameObject>> additionalObjs;  // only the first is used: an effect shown with the panel

        template <class T> static void describe(T& t) {
            t.field("popupName", &Popup::popupName);
            t.field("panel", &Popup::panel);
            t.field("heading", &Popup::heading);
            t.field("description", &Popup::description);
            t.field("audio", &Popup::audio);
            t.field("btn_ok", &Popup::btn_ok);
            t.field("additionalObjs", &Popup::additionalObjs);
        }
    };

    static constexpr gs::WorldInstance<GenericPopup> instance{};
    gs::Ref<gs::AudioSource> startAudioSource;
    std::vector<Popup> popups;

    void awake() override;
    // Shows the panel of that name with the texts; false, logged, when there is none.
    bool ShowPopup(const std::string& name, const std::string& heading, const std::string& description, bool DisablePopup);
    void BtnOkClick(gs::GameObject* ObjectToDisable);
    void OnPoppersDestroy(gs::GameObject* poppers);
    // Hides the topmost open panel; false when none is open.
    bool closeTopmost();

    template <class T> static void describe(T& t) {
        t.field("startAudioSource", &GenericPopup::startAudioSource);
        t.field("popups", &GenericPopup::popups);
    }

private:
    gs::Routine okbuttonOff(gs::Ref<gs::GameObject> panel);
    gs::Routine destroyAfter(gs::Ref<gs::GameObject> object, float seconds);
    std::vector<gs::Ref<gs::GameObject>> openOrder_;  // panels in the order they were shown
};

template <>
struct gs::Codec<GenericPopup::Popup> : gs::RecordCodec<GenericPopup::Popup> {};
