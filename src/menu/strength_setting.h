#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// The menu's setting of the arcade opponent's strength: each tap goes on to
// the next of Easy, Normal and Hard, and the caption names the one chosen.
class StrengthSetting : public gs::Behaviour {
public:
    gs::Ref<gs::Text> caption;

    void start() override;
    void next();

    template <class T> static void describe(T& t) {
        t.field("caption", &StrengthSetting::caption);
        t.operation("next", &StrengthSetting::next);
    }

private:
    void showChoice();
};
