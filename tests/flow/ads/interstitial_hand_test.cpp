// Interstitials never open under a player's hand: not while a puck is held,
// not in the half second after it is let go, and not while the match is paused.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "common/pref_keys.h"
#include "match/drag_object.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace gs;
using namespace gs::test;
using Showing = SimulatedAdService::Showing;

// The first normal level reached from the menu, its search over.
struct ArcadeRun : AdRun {
    ArcadeRun() : AdRun({{PrefKey::isConsentYes, 1}, {PrefKey::levelNum, 2}}) {
        game.seconds(3.1);
        click("Canvas/MainScreen/Arcade");
        game.seconds(8.2);
    }
    DragObject& puck(bool opponents) {
        for (DragObject* d : game.world().findObjectsOfType<DragObject>())
            if (d->enemy == opponents) return *d;
        throw std::runtime_error("no puck");
    }
    // Every opponent piece arrives in the near half at once: the match is lost.
    void lose() {
        float x = -3.0f;
        for (DragObject* d : game.world().findObjectsOfType<DragObject>()) {
            if (!d->enemy) continue;
            d->transform().setPosition(glm::vec3(x, -2.0f, d->transform().position().z));
            if (Rigidbody* body = d->rb2d.get()) body->setVelocity(glm::vec3(0.0f));
            x += 1.5f;
        }
    }
};

TEST(InterstitialAndTheHand, WaitsForTheHeldPuckToBeLetGo) {
    ArcadeRun run;
    const glm::vec2 at = run.game.screenPoint(glm::vec2(run.puck(false).transform().position()));
    run.game.input().injectPointer(0, PointerPhase::Down, at);
    run.lose();
    run.game.seconds(2.5);
    ASSERT_TRUE(run.shown("Canvas/LossPanel"));
    EXPECT_NE(run.ads().showing(), Showing::Interstitial) << "the hand still holds a puck";
    run.game.seconds(3.0);
    EXPECT_NE(run.ads().showing(), Showing::Interstitial);

    run.game.input().injectPointer(0, PointerPhase::Up, at);
    run.game.seconds(0.3);
    EXPECT_NE(run.ads().showing(), Showing::Interstitial) << "nor in the moment after";
    run.game.seconds(0.4);
    EXPECT_EQ(run.ads().showing(), Showing::Interstitial);
}

TEST(InterstitialAndTheHand, NoneWhileTheMatchIsPaused) {
    ArcadeRun run;
    run.game.input().injectKey(Key::Escape, true);
    run.game.frames(1);
    ASSERT_EQ(run.game.world().time().timeScale, 0.0f);
    AdsManager::Instance(run.game.world())->ShowAdds();
    run.game.frames(2);
    EXPECT_NE(run.ads().showing(), Showing::Interstitial);
    EXPECT_TRUE(run.game.log().contains(Log::Level::Info, "no interstitial while the game is paused"));
}

}  // namespace
