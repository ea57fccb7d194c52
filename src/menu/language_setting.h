#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// The menu's language setting: each tap goes on to the next language that has
// a strings file, reads every text in it at once and keeps the choice in the
// preference "language"; the caption names the language in its own words.
class LanguageSetting : public gs::Behaviour {
public:
    gs::Ref<gs::Text> caption;

    void start() override;
    void next();

    template <class T> static void describe(T& t) {
        t.field("caption", &LanguageSetting::caption);
        t.operation("next", &LanguageSetting::next);
    }

private:
    void showChoice();
};
