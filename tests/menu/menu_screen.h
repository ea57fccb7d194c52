#pragma once
// The real menu scene in a headless game, driven by clicks at the centres of its buttons.
#include <string>
#include <utility>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace gs::test {

class MenuScreen {
public:
    using Prefs = std::vector<std::pair<std::string, int>>;
    // The preferences are written before the scene loads; one frame runs after it.
    explicit MenuScreen(const Prefs& prefs = {}, EngineOptions options = TestGame::defaults()) : game(std::move(options)) {
        for (const auto& [key, value] : prefs) game.prefs().setInt(key, value);
        game.load("menu");
        game.frames(1);
    }

    // Presses and releases the pointer at the centre of a UI object, one frame each.
    void click(const std::string& path) { game.click(path); }
    void key(Key k) {
        game.input().injectKey(k, true);
        game.input().injectKey(k, false);
        game.frames(1);
    }
    std::string text(const std::string& path) { return game.component<Text>(path).text; }
    bool shown(const std::string& path) { return game.get(path).activeInHierarchy(); }
    int pref(const char* key, int fallback = 0) { return game.prefs().getInt(key, fallback); }

    TestGame game;
};

inline const char* const kPuckPanel = "Canvas/CharacterPanel/PuckPanel";
inline std::string puckButton(int i) {
    return std::string(kPuckPanel) + "/Scroller/Pages/Page" + std::to_string(i / 6) + "/Puck" + std::to_string(i);
}

}  // namespace gs::test
