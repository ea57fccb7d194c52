// Every screen of the game at every window shape: no button or text a player
// sees leaves the part of the screen nothing covers or overlaps another, none
// lies under the advertising banner, a full-screen advert's close button is on
// the screen, the table's bands and pucks stay in the camera's view, and every
// text has a reading in the strings file. Each case's screenshot goes into the
// build folder's layout/.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/ads/ad_layout.h"
#include "platform/ads/ads_system.h"
#include "platform/bundles/pack_writer.h"
#include "platform/camera/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/strings.h"
#include "platform/ui/text.h"
#include "support/pack_server.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace {

using gs::GameObject;
using gs::test::TestGame;

// A window shape; a phone's notch and home bar cover some pixels of its edges.
struct Shape {
    int width, height;
    int safeTop = 0, safeRight = 0, safeBottom = 0, safeLeft = 0;
    std::string name() const {
        return std::to_string(width) + "x" + std::to_string(height) + (safeTop + safeRight + safeBottom + safeLeft > 0 ? "_notch" : "");
    }
};
const Shape kShapes[] = {{360, 640},  {720, 1280},  {1080, 2340}, {768, 1024},
                         {1280, 720}, {1920, 1080}, {2560, 1080}, {1080, 2340, 110, 0, 60, 0},
                         {2340, 1080, 0, 110, 50, 110}};

// What a view does after its scene loads, in order.
struct Step {
    enum Kind { Wait, Click, Show, Hide, Until } kind;
    std::string path;
    double seconds = 0.0;
};
Step wait(double seconds) { return {Step::Wait, "", seconds}; }
Step click(const char* path) { return {Step::Click, path}; }
Step show(const char* path) { return {Step::Show, path}; }
Step hide(const char* path) { return {Step::Hide, path}; }
// Frames until the object shows, for what a worker thread brings (a few seconds at the most).
Step until(const char* path) { return {Step::Until, path}; }

using Prefs = std::vector<std::pair<std::string, int>>;
const Prefs kAnswered = {{"isConsentYes", 1}};
const Prefs kMatch = {{"isConsentYes", 1}, {"levelNum", 2}};
using TextPrefs = std::vector<std::pair<std::string, std::string>>;
// The longest names the name fields take, with spaces where a line could break.
const TextPrefs kLongNames = {{"P1name", "Ada Lovelace Jr."}, {"P2name", "Sir Lancelot Two"}};

struct View {
    const char* name;
    const char* scene;
    std::vector<Step> steps;
    Prefs prefs = kAnswered;
    gs::AdFill ads = gs::AdFill::None;
    TextPrefs texts = {};
    bool packs = false;  // a server here has the shipped packs (else nothing answers)
};

const char* const kToggle = "Canvas/MainScreen/TopBar/MenuToggle";
const char* const kTwoPlayers = "Canvas/MainScreen/TwoPlayers";
const char* const kShop = "Canvas/MainScreen/Shop";
const char* const kAvatars = "Canvas/CharacterPanel/TabAvatars";
const char* const kTables = "Canvas/CharacterPanel/TabTables";

const View kViews[] = {
    {"consent", "start", {wait(0.5)}, {}},
    {"start", "start", {wait(0.5)}},
    {"menu", "menu", {wait(1.0)}},
    {"menu_side", "menu", {wait(0.5), click(kToggle), wait(1.0)}},
    {"menu_chest_open", "menu", {wait(0.5), hide("Canvas/MainScreen/Chest/Closed"), show("Canvas/MainScreen/Chest/Open")}},
    {"shop_pucks", "menu", {wait(0.5), click(kShop), wait(0.5)}},
    {"shop_avatars", "menu", {wait(0.5), click(kShop), click(kAvatars), wait(0.5)}},
    {"shop_tables", "menu", {wait(0.5), click(kShop), click(kTables), wait(0.5)}},
    {"two_player_choice", "menu", {wait(0.5), click(kTwoPlayers), wait(0.5)}},
    {"names", "menu", {wait(0.5), show("Canvas/NamePanel")}},
    {"more_games", "menu", {wait(0.5), show("Canvas/MoreGamesPopup")}},
    {"privacy", "menu", {wait(0.5), show("Canvas/PrivacyPopup")}},
    {"social", "menu", {wait(0.5), show("Canvas/FacebookPopup")}},
    {"free_cash", "menu", {wait(0.5), show("Canvas/FreeCashPopup")}},
    {"free_cash_none", "menu", {wait(0.5), show("Canvas/FreeCashPopup"), click("Canvas/FreeCashPopup/Ask/Card/Yes")}},
    {"exit", "menu", {wait(0.5), show("Canvas/ExitPopup")}},
    {"not_enough", "menu", {wait(0.5), click(kShop), wait(0.5), show("Canvas/NotEnoughCoins")}},
    {"extra_coins", "menu", {wait(0.5), click(kShop), wait(0.5), show("Canvas/ExtraCoins")}},
    {"puck_locked", "menu", {wait(0.5), click(kShop), wait(0.5), show("Canvas/PuckLocked")}},
    {"puck_random", "menu", {wait(0.5), click(kShop), wait(0.5), show("Canvas/PuckRandom")}},
    {"avatar_random", "menu", {wait(0.5), click(kShop), click(kAvatars), wait(0.5), show("Canvas/AvatarRandom")}},
    {"table_locked", "menu", {wait(0.5), click(kShop), click(kTables), wait(0.5), show("Canvas/TableLocked")}},
    {"rate", "menu", {wait(0.5), show("RateUs/RateDialog")}},
    {"complete", "menu", {wait(0.5), show("SharedPopups/Complete")}},
    {"fail", "menu", {wait(0.5), show("SharedPopups/Fail")}},
    // The adverts come with the start scene's manager, so these views begin there.
    {"ad_banner_menu", "start", {wait(6.0)}, kAnswered, gs::AdFill::Ready},
    {"ad_banner_choice", "start",
     {wait(6.0), click(kTwoPlayers), wait(0.5), click("Canvas/CharacterPanel/PuckPanel/Scroller/Pages/Page0/Puck0"),
      click("Canvas/CharacterPanel/PuckPanel/Scroller/Pages/Page0/Puck0"), wait(0.5)},
     kAnswered, gs::AdFill::Ready},
    {"ad_banner_names", "start",
     {wait(6.0), click(kTwoPlayers), wait(0.5), click("Canvas/CharacterPanel/PuckPanel/Scroller/Pages/Page0/Puck0"),
      click("Canvas/CharacterPanel/PuckPanel/Scroller/Pages/Page0/Puck0"), wait(2.5)},
     kAnswered, gs::AdFill::Ready},
    {"ad_interstitial", "start", {wait(6.0), click(kToggle), wait(1.0), click("Canvas/SideMenu/Exit"), wait(4.0)}, kAnswered,
     gs::AdFill::Ready},
    {"ad_rewarded", "start",
     {wait(6.0), show("Canvas/FreeCashPopup"), click("Canvas/FreeCashPopup/Ask/Card/Yes"), wait(3.0)}, kAnswered,
     gs::AdFill::Ready},
    {"search", "arcade", {wait(1.0)}, kMatch},
    {"arcade", "arcade", {wait(9.0)}, kMatch},
    {"arcade_tutorial", "arcade", {wait(1.0)}, {{"isConsentYes", 1}, {"levelNum", 0}}},
    {"arcade_bonus_round", "arcade", {wait(1.0)}, {{"isConsentYes", 1}, {"levelNum", 4}}},
    {"arcade_win", "arcade", {wait(9.0), show("Canvas/WinPanel")}, kMatch},
    {"arcade_loss", "arcade", {wait(9.0), show("Canvas/LossPanel")}, kMatch},
    {"arcade_replay", "arcade", {wait(9.0), show("Canvas/Replay/Overlay")}, kMatch},
    {"arcade_pause", "arcade", {wait(9.0), show("Canvas/Pause/Panel")}, kMatch},
    {"bonus", "arcade", {wait(9.0), show("Canvas/BonusPanel")}, kMatch},
    {"two_player", "two_player", {wait(2.0)}},
    {"two_player_flat", "two_player_flat", {wait(2.0)}},
    {"two_player_long_names", "two_player", {wait(2.0)}, kAnswered, gs::AdFill::None, kLongNames},
    {"two_player_long_names_win", "two_player", {wait(2.0), show("Canvas/WinPanel")}, kAnswered, gs::AdFill::None, kLongNames},
    {"two_player_win", "two_player", {wait(2.0), show("Canvas/WinPanel")}},
    {"two_player_loss", "two_player", {wait(2.0), show("Canvas/LossPanel")}},
    {"two_player_pause", "two_player", {wait(2.0), show("Canvas/Pause/Panel")}},
    {"practice", "practice", {wait(1.0)}},
    {"practice_far", "practice_far", {wait(2.0)}},
    {"practice_straight", "practice_straight", {wait(2.0)}},
    {"practice_rope", "practice_rope", {wait(2.0)}},
    {"practice_paddle", "practice_paddle", {wait(2.0)}},
    {"downloads", "downloads", {wait(0.5)}},
    // No pack server answers here: the downloads fail and say so.
    {"downloads_error", "downloads", {until("ErrorCanvas/ErrorPanel")}},
    {"downloads_ready", "downloads", {until("Canvas/PlayArena")}, kAnswered, gs::AdFill::None, {}, true},
    {"bonus_arena", "downloads", {until("Canvas/PlayArena"), click("Canvas/PlayArena"), wait(2.0)}, kAnswered, gs::AdFill::None, {}, true},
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
bool overlap(glm::vec4 a, glm::vec4 b) {
    const glm::vec4 both = intersect(a, b);
    return both.z > 1.0f && both.w > 1.0f;
}
bool inside(glm::vec4 inner, glm::vec4 outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.x + inner.z <= outer.x + outer.z + 1 &&
           inner.y + inner.w <= outer.y + outer.w + 1;
}

std::string describe(glm::vec4 r) {
    return "[" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.z)) + ", " + std::to_string(static_cast<int>(r.w)) + "]";
}

// The UI objects in the order they are drawn: canvases by sorting order, each depth first.
std::vector<GameObject*> drawOrder(TestGame& game) {
    std::vector<GameObject*> roots;
    for (GameObject* root : game.world().roots())
        if (root->getComponent<gs::Canvas>()) roots.push_back(root);
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        return a->getComponent<gs::Canvas>()->sortingOrder < b->getComponent<gs::Canvas>()->sortingOrder;
    });
    std::vector<GameObject*> out;
    for (GameObject* root : roots)
        eachObject(*root, [&](GameObject& o) {
            if (o.activeInHierarchy() && o.getComponent<gs::RectTransform>()) out.push_back(&o);
        });
    return out;
}

// A button or a text a player sees, with the part of the screen it shows on.
struct Element {
    GameObject* object;
    const GameObject* button;  // the button it is part of (itself, for a button)
    glm::vec4 rect;
    size_t drawn;  // its place in the draw order
};

const GameObject& rootOf(const GameObject& o) {
    const GameObject* root = &o;
    while (root->parent()) root = root->parent();
    return *root;
}

// Whether a picture drawn after the object hides `part` of the screen from it:
// one of its own canvas (a drawer over the menu), or a dim over the whole
// screen. A card of another canvas over it is a collision, not a cover.
bool hiddenPart(const std::vector<GameObject*>& order, size_t drawn, glm::vec4 part, glm::vec4 screen) {
    const GameObject& o = *order[drawn];
    return std::any_of(order.begin() + static_cast<long>(drawn) + 1, order.end(), [&](GameObject* later) {
        const gs::Image* image = later->getComponent<gs::Image>();
        if (!image || !image->enabled() || image->drawColor().a < 0.5f || isAncestor(*later, o)) return false;
        const glm::vec4 covered = later->getComponent<gs::RectTransform>()->screenRect();
        return inside(part, covered) && (&rootOf(*later) == &rootOf(o) || inside(screen, covered));
    });
}

// The buttons and texts on the screen that no picture drawn later hides.
std::vector<Element> elements(TestGame& game, const std::vector<GameObject*>& order) {
    const gs::Screen& screen = game.engine().screen();
    const glm::vec4 whole(0, 0, screen.width, screen.height);
    std::vector<Element> out;
    for (size_t at = 0; at < order.size(); ++at) {
        GameObject& o = *order[at];
        gs::Text* text = o.getComponent<gs::Text>();
        const bool seen = (text && text->enabled() && !text->shownText().empty() && text->drawColor().a > 0.0f) ||
                          o.getComponent<gs::Button>();
        if (!seen) continue;
        glm::vec4 r = o.getComponent<gs::RectTransform>()->screenRect();
        const GameObject* button = o.getComponent<gs::Button>() ? &o : nullptr;
        for (const GameObject* p = o.parent(); p; p = p->parent()) {
            if (!button && p->getComponent<gs::Button>()) button = p;
            if (p->getComponent<gs::RectMask2D>()) r = intersect(r, p->getComponent<gs::RectTransform>()->screenRect());
        }
        if (r.z < 1.0f || r.w < 1.0f) continue;  // scrolled out of its view, or shrunk to nothing
        // Wholly beyond the screen is parked there (the side menu before it slides in).
        if (!overlap(r, whole)) continue;
        if (!hiddenPart(order, at, r, whole)) out.push_back({&o, button, r, at});
    }
    return out;
}

void run(TestGame& game, const std::vector<Step>& steps) {
    for (const Step& step : steps) switch (step.kind) {
            case Step::Wait: game.seconds(step.seconds); break;
            case Step::Click: game.click(step.path); break;
            case Step::Show: game.get(step.path).setActive(true); break;
            case Step::Hide: game.get(step.path).setActive(false); break;
            case Step::Until:
                for (int tries = 0; tries < 500 && !game.get(step.path).activeInHierarchy(); ++tries) {
                    game.frames(1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                break;
        }
    game.frames(2);
}

// The adverts on the screen: the banner covers no button or text, and a
// full-screen advert's close button, once it shows, lies on the screen.
void checkAdverts(TestGame& game, const std::vector<Element>& seen) {
    const gs::AdsSystem* system = game.engine().system<gs::AdsSystem>();
    if (!system) return;
    const gs::SimulatedAdService& ads = system->simulation();
    const gs::Screen& screen = game.engine().screen();
    const gs::AdLayout layout(static_cast<float>(screen.width), static_cast<float>(screen.height));
    if (ads.bannerShown() && ads.showing() == gs::SimulatedAdService::Showing::None) {
        const gs::PixelRect b = layout.banner(ads.bannerAlignment());
        const glm::vec4 banner(b.x, b.y, b.w, b.h);
        for (const Element& e : seen)
            EXPECT_FALSE(overlap(e.rect, banner)) << e.object->path() << " " << describe(e.rect) << " lies under the banner " << describe(banner);
    }
    if (ads.closeButtonShown()) {
        const glm::vec4 close(layout.closeButton.x, layout.closeButton.y, layout.closeButton.w, layout.closeButton.h);
        const glm::vec4 whole(0, 0, screen.width, screen.height);
        EXPECT_TRUE(inside(close, whole)) << "the advert's close button " << describe(close) << " is off the screen";
    }
}

class ScreenLayout : public testing::TestWithParam<View> {};

TEST_P(ScreenLayout, EveryShapeShowsEverythingWholeAndApart) {
    const View& view = GetParam();
    const std::filesystem::path shots = std::filesystem::path(GAPSHOT_BUILD_DIR) / "layout";
    std::filesystem::create_directories(shots);
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(std::string(view.name) + " at " + shape.name());
        gs::EngineOptions options = TestGame::defaults();
        options.width = shape.width;
        options.height = shape.height;
        options.prefInts = view.prefs;
        options.prefTexts = view.texts;
        options.adFill = view.ads;
        options.packServer = "http://127.0.0.1:1/";  // where nothing listens: downloads fail at once
        options.bundleCache = std::filesystem::path(GAPSHOT_BUILD_DIR) / "layout-packs";  // and none is cached
        gs::test::PackServer server;
        const TempFolder cache;
        if (view.packs) {
            for (const char* pack : {"showcase", "arena"})
                server.serve(std::string("/") + pack + ".zip", gs::PackWriter::fromFolder(gs::defaultAssetsRoot() / "packs" / pack).bytes());
            options.packServer = server.url("/");
            options.bundleCache = cache / "packs";
        }
        TestGame game(options);
        gs::Screen& screen = game.engine().screen();
        screen.safeTop = shape.safeTop;
        screen.safeRight = shape.safeRight;
        screen.safeBottom = shape.safeBottom;
        screen.safeLeft = shape.safeLeft;
        game.load(view.scene);
        run(game, view.steps);
        game.engine().saveScreenshot(shots / (std::string(view.name) + "_" + shape.name() + ".png"));

        const glm::vec4 whole(0, 0, shape.width, shape.height);
        const glm::vec4 safe(shape.safeLeft, shape.safeTop, shape.width - shape.safeLeft - shape.safeRight,
                             shape.height - shape.safeTop - shape.safeBottom);
        const std::vector<GameObject*> order = drawOrder(game);
        const std::vector<Element> seen = elements(game, order);
        const gs::Strings& strings = game.engine().strings();
        for (const Element& e : seen) {
            const std::string at = e.object->path() + " " + describe(e.rect);
            EXPECT_TRUE(inside(e.rect, safe)) << at << " leaves the safe area " << describe(safe);
            if (const gs::Text* text = e.object->getComponent<gs::Text>(); text && text->translate) {
                EXPECT_TRUE(strings.known(text->text) || text->text.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos)
                    << at << ": no reading of \"" << text->text << "\" in strings/en.json";
            }
        }
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const Element &a = seen[i], &b = seen[j];
                // A button's label and badge are parts of one control.
                if (a.button && a.button == b.button) continue;
                if (isAncestor(*a.object, *b.object) || isAncestor(*b.object, *a.object)) continue;
                // The one drawn later may sit on a picture that hides the other there (a drawer over the menu).
                if (overlap(a.rect, b.rect) && hiddenPart(order, std::min(a.drawn, b.drawn), intersect(a.rect, b.rect), whole)) continue;
                EXPECT_FALSE(overlap(a.rect, b.rect))
                    << a.object->path() << " " << describe(a.rect) << " overlaps " << b.object->path() << " " << describe(b.rect);
            }
        checkAdverts(game, seen);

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
