// Every screen of the game at every window shape: no active button or text
// leaves the screen or overlaps another of its panel, the table's bands and
// pucks stay in the camera's view, and every text has a reading in the
// strings file. Each case's screenshot goes into the build folder's layout/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/camera/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/strings.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace {

using gs::GameObject;
using gs::test::TestGame;

struct Size {
    int width, height;
};
const Size kSizes[] = {{360, 640}, {720, 1280}, {1080, 2340}, {768, 1024}, {1280, 720}, {1920, 1080}, {2560, 1080}};

struct View {
    const char* name;
    const char* scene;
    std::vector<std::string> shown;  // objects shown on top of what the scene shows by itself
    double seconds = 1.0;
    std::vector<std::pair<std::string, int>> prefs = {{"isConsentYes", 1}};
    std::vector<std::string> hidden = {};
};

const View kViews[] = {
    {"consent", "start", {}, 0.5, {}},
    {"start", "start", {}, 0.5},
    {"menu", "menu", {}},
    {"menu_side", "menu", {"Canvas/SideMenu"}, 1.0},
    {"menu_chest_open", "menu", {"Canvas/MainScreen/Chest/Open"}, 1.0, {{"isConsentYes", 1}}, {"Canvas/MainScreen/Chest/Closed"}},
    {"shop_pucks", "menu", {"Canvas/CharacterPanel"}},
    {"shop_avatars", "menu", {"Canvas/CharacterPanel", "Canvas/CharacterPanel/AvatarPanel"}, 1.0, {{"isConsentYes", 1}},
     {"Canvas/CharacterPanel/PuckPanel"}},
    {"shop_tables", "menu", {"Canvas/CharacterPanel", "Canvas/CharacterPanel/TablePanel"}, 1.0, {{"isConsentYes", 1}},
     {"Canvas/CharacterPanel/PuckPanel"}},
    {"names", "menu", {"Canvas/NamePanel"}},
    {"more_games", "menu", {"Canvas/MoreGamesPopup"}},
    {"privacy", "menu", {"Canvas/PrivacyPopup"}},
    {"social", "menu", {"Canvas/FacebookPopup"}},
    {"free_cash", "menu", {"Canvas/FreeCashPopup"}},
    {"exit", "menu", {"Canvas/ExitPopup"}},
    {"not_enough", "menu", {"Canvas/NotEnoughCoins"}},
    {"puck_locked", "menu", {"Canvas/PuckLocked"}},
    {"puck_random", "menu", {"Canvas/PuckRandom"}},
    {"rate", "menu", {"RateUs/RateDialog"}},
    {"complete", "menu", {"SharedPopups/Complete"}},
    {"fail", "menu", {"SharedPopups/Fail"}},
    {"search", "arcade", {}, 1.0, {{"isConsentYes", 1}, {"levelNum", 2}}},
    {"arcade", "arcade", {}, 9.0, {{"isConsentYes", 1}, {"levelNum", 2}}},
    {"arcade_win", "arcade", {"Canvas/WinPanel"}, 9.0, {{"isConsentYes", 1}, {"levelNum", 2}}},
    {"arcade_loss", "arcade", {"Canvas/LossPanel"}, 9.0, {{"isConsentYes", 1}, {"levelNum", 2}}},
    {"arcade_pause", "arcade", {"Canvas/Pause/Panel"}, 9.0, {{"isConsentYes", 1}, {"levelNum", 2}}},
    {"bonus", "arcade", {"Canvas/BonusPanel"}, 9.0, {{"isConsentYes", 1}, {"levelNum", 2}}},
    {"two_player", "two_player", {}, 2.0},
    {"two_player_flat", "two_player_flat", {}, 2.0},
    {"two_player_pause", "two_player", {"Canvas/Pause/Panel"}, 2.0},
    {"practice", "practice", {}},
    {"practice_far", "practice_far", {}, 2.0},
    {"practice_straight", "practice_straight", {}, 2.0},
    {"practice_rope", "practice_rope", {}, 2.0},
    {"practice_paddle", "practice_paddle", {}, 2.0},
    {"downloads", "downloads", {}, 0.5},
    {"downloads_error", "downloads", {"ErrorCanvas/ErrorPanel"}, 0.5},
};

void eachObject(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    for (GameObject* child : object.children()) eachObject(*child, visit);
}

bool isAncestor(const GameObject& a, const GameObject& b) {
    for (const GameObject* p = b.parent(); p; p = p->parent())
        if (p == &a) return true;
    return false;
}

glm::vec4 intersect(glm::vec4 a, glm::vec4 b) {
    const glm::vec2 lo = glm::max(glm::vec2(a.x, a.y), glm::vec2(b.x, b.y));
    const glm::vec2 hi = glm::min(glm::vec2(a.x + a.z, a.y + a.w), glm::vec2(b.x + b.z, b.y + b.w));
    return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
}

std::string describe(glm::vec4 r) {
    return "[" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.z)) + ", " + std::to_string(static_cast<int>(r.w)) + "]";
}

// A button or a text a player sees, with the part of the screen it shows on.
struct Element {
    GameObject* object;
    const GameObject* panel;   // the nearest layer above it that covers the whole screen
    const GameObject* button;  // the button it is part of (itself, for a button)
    glm::vec4 rect;
};

std::vector<Element> elements(TestGame& game) {
    const gs::Screen& screen = game.engine().screen();
    const glm::vec4 whole(0, 0, screen.width, screen.height);
    std::vector<Element> out;
    for (GameObject* root : game.world().roots())
        eachObject(*root, [&](GameObject& o) {
            const gs::RectTransform* rect = o.getComponent<gs::RectTransform>();
            if (!o.activeInHierarchy() || !rect) return;
            gs::Text* text = o.getComponent<gs::Text>();
            const bool seen = (text && text->enabled() && !text->shownText().empty() && text->drawColor().a > 0.0f) ||
                              o.getComponent<gs::Button>();
            if (!seen) return;
            glm::vec4 r = rect->screenRect();
            const GameObject* panel = nullptr;
            const GameObject* button = o.getComponent<gs::Button>() ? &o : nullptr;
            for (const GameObject* p = o.parent(); p; p = p->parent()) {
                if (!button && p->getComponent<gs::Button>()) button = p;
                const gs::RectTransform* pr = p->getComponent<gs::RectTransform>();
                if (!pr) continue;
                if (p->getComponent<gs::RectMask2D>()) r = intersect(r, pr->screenRect());
                const glm::vec4 pr4 = pr->screenRect();
                if (!panel && pr4.x <= 1 && pr4.y <= 1 && pr4.x + pr4.z >= whole.z - 1 && pr4.y + pr4.w >= whole.w - 1) panel = p;
            }
            if (r.z < 1.0f || r.w < 1.0f) return;  // scrolled out of its view, or shrunk to nothing
            // Wholly beyond the screen is parked there (the side menu before it slides in).
            if (intersect(r, whole).z < 1.0f || intersect(r, whole).w < 1.0f) return;
            out.push_back({&o, panel, button, r});
        });
    return out;
}

class ScreenLayout : public testing::TestWithParam<View> {};

TEST_P(ScreenLayout, EveryShapeShowsEverythingWholeAndApart) {
    const View& view = GetParam();
    const std::filesystem::path shots = std::filesystem::path(GAPSHOT_BUILD_DIR) / "layout";
    std::filesystem::create_directories(shots);
    for (const Size& size : kSizes) {
        const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(std::string(view.name) + " at " + shape);
        gs::EngineOptions options = TestGame::defaults();
        options.width = size.width;
        options.height = size.height;
        options.prefInts = view.prefs;
        options.adFill = gs::AdFill::None;
        TestGame game(options);
        game.load(view.scene);
        game.seconds(view.seconds);
        for (const std::string& path : view.hidden) game.get(path).setActive(false);
        for (const std::string& path : view.shown) game.get(path).setActive(true);
        game.frames(2);
        game.engine().saveScreenshot(shots / (std::string(view.name) + "_" + shape + ".png"));

        const std::vector<Element> seen = elements(game);
        const gs::Strings& strings = game.engine().strings();
        for (const Element& e : seen) {
            const std::string at = e.object->path() + " " + describe(e.rect);
            EXPECT_TRUE(e.rect.x >= -1 && e.rect.y >= -1 && e.rect.x + e.rect.z <= size.width + 1 && e.rect.y + e.rect.w <= size.height + 1)
                << at << " leaves the screen";
            if (const gs::Text* text = e.object->getComponent<gs::Text>(); text && text->translate) {
                EXPECT_TRUE(strings.known(text->text) || text->text.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos)
                    << at << ": no reading of \"" << text->text << "\" in strings/en.json";
            }
        }
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const Element &a = seen[i], &b = seen[j];
                // A button's label and badge are parts of one control.
                if (a.panel != b.panel || (a.button && a.button == b.button)) continue;
                if (isAncestor(*a.object, *b.object) || isAncestor(*b.object, *a.object)) continue;
                const glm::vec4 both = intersect(a.rect, b.rect);
                EXPECT_FALSE(both.z > 1.0f && both.w > 1.0f)
                    << a.object->path() << " " << describe(a.rect) << " overlaps " << b.object->path() << " " << describe(b.rect);
            }

        // The table: both bands' ends and every puck inside the camera's view.
        const gs::Camera* camera = gs::Camera::main(game.world());
        if (!camera) continue;
        const glm::vec4 visible = camera->view().visibleRect();
        for (GameObject* root : game.world().roots())
            eachObject(*root, [&](GameObject& o) {
                if (!o.activeInHierarchy()) return;
                if (!o.compareTag("token") && o.name() != "AnchorLeft" && o.name() != "AnchorRight") return;
                const glm::vec3 p = o.transform().position();
                EXPECT_TRUE(p.x >= visible.x && p.y >= visible.y && p.x <= visible.x + visible.z && p.y <= visible.y + visible.w)
                    << o.path() << " at " << p.x << ", " << p.y << " is outside the view " << describe(visible);
            });
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

}  // namespace
