/*
 * Checks clips first on their own, parsed from JSON text and sampled at chosen times, and then as
 * played by components in a test game. The playback tests load a small scene, put clips in place,
 * let game time pass with seconds() and read back the transform, the UI components or the
 * animator's state. Clips written in the tests go through the same parser as the rejected ones, so
 * a mistake in their JSON surfaces as an exception.
 */
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

gs::AnimationClip clip(const std::string& json) { return gs::AnimationClip::parse(gs::Json::parse(json), "test clip"); }

TEST(AnimationClip, SamplesKeysLinearlyAndHoldsTheEnds) {
    // The scale track starts at 0.5 instead of 0 and its second key leaves out z, so one track
    // covers times before the first key and missing values.
    const gs::AnimationClip c = clip(R"({"length":2,"tracks":[
        {"property":"scale","keys":[[0.5,1,1,1],[1.5,3,2]]},
        {"property":"active","keys":[[0,0],[1,1],[1.8,0]]}]})");
    const auto& scale = c.asset()->tracks[0];
    // Time 0 lies before the first key, so that key's values hold; time 2 lies after the last key
    // at 1.5 and holds that one.
    EXPECT_EQ(scale.sample(0), glm::vec4(1, 1, 1, 1));
    // Time 1 is (1 - 0.5) / (1.5 - 0.5) = 0.5 of the way, so x = 1 + 0.5 * 2 = 2 and y = 1 + 0.5 *
    // 1 = 1.5.
    EXPECT_EQ(scale.sample(1), glm::vec4(2, 1.5f, 1, 1)) << "halfway; a value left out keeps the default 1";
    EXPECT_EQ(scale.sample(2), glm::vec4(3, 2, 1, 1));
    const auto& active = c.asset()->tracks[1];
    // Linear sampling would give 0.99 here.
    EXPECT_EQ(active.sample(0.99f).x, 0.0f) << "on and off switch at their keys";
    EXPECT_EQ(active.sample(1.5f).x, 1.0f);
    EXPECT_EQ(active.sample(1.9f).x, 0.0f);
    // The clip does not mention "loop" and still wraps: 4.5 - 2 * 2 = 0.5. With loop off the time
    // stops at the length, 2.
    EXPECT_FLOAT_EQ(c.wrap(4.5f), 0.5f);
    EXPECT_FLOAT_EQ(clip(R"({"length":2,"loop":false})").wrap(4.5f), 2.0f);
}

TEST(AnimationClip, BadClipsAreRejectedWithTheReason) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each error is a fragment that must occur somewhere in the message, so the wording around it
    // may change freely.
    const Case cases[] = {
        {R"({"length":0})", "length must be above 0"},
        {R"({"tracks":[{"property":"wobble","keys":[[0,1]]}]})", "unknown property 'wobble'"},
        {R"({"tracks":[{"property":"scale"}]})", "needs keys"},
        {R"({"tracks":[{"property":"active","keys":[[0,1,1]]}]})", "up to 1 values"},
        {R"({"tracks":[{"property":"position","keys":[[1,0],[0.5,1]]}]})", "must not go back"},
        // Values of the wrong kind and beyond float range name their field.
        {R"({"length":"long"})", "field 'length': expected a number"},
        {R"({"loop":1})", "field 'loop': expected true or false"},
        {R"({"tracks":[{"path":7,"property":"scale","keys":[[0,1]]}]})", "field 'tracks.path': expected a text"},
        {R"({"tracks":[{"property":"scale","keys":[[0,1e39]]}]})", "within the range of floats"},
    };
    for (const Case& c : cases) {
        try {
            clip(c.json);
            // Reached only when parsing did not throw. An exception of another type is not caught
            // below and fails the whole test.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const gs::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    std::string error;
    gs::test::TestGame game;
    // Unlike parse(), load() reports a missing file by a false result and a text that names the
    // file.
    EXPECT_FALSE(gs::AnimationClip::load(game.assets(), "anims/none.json", &error));
    EXPECT_NE(error.find("anims/none.json"), std::string::npos) << error;
}

constexpr const char* kSpinner = R"({"version":1,"objects":[
  {"name":"Canvas","components":[{"type":"Canvas"},{"type":"RectTransform"}],"children":[
    {"name":"Spinner","components":[{"type":"RectTransform"},{"type":"Image","imageType":"filled"},{"type":"Animation","clip":"anims/demo_spin.json"}],
     "children":[{"name":"Label","components":[{"type":"RectTransform"}]}]}]}]})";

TEST(Animation, PlaysInALoopAndRestartsEachTimeItIsEnabled) {
    TestGame game;
    game.loadJson(kSpinner);
    game.seconds(0.5);  // demo_spin turns -360 degrees about z in 2 s
    auto& spinner = game.get("Canvas/Spinner");
    // A quarter of the turn is -90 degrees, which reads back as 270. At 180 degrees per second the
    // tolerance of 0.5 allows a timing error of just under 3 ms.
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 360.0f - 90.0f, 0.5f);
    game.seconds(2);
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 360.0f - 90.0f, 0.5f) << "a whole turn later";
    auto& animation = game.component<gs::Animation>("Canvas/Spinner");
    animation.setEnabled(false);
    game.seconds(0.25);
    const float stopped = spinner.transform().localEulerAngles().z;
    game.seconds(0.25);
    EXPECT_EQ(spinner.transform().localEulerAngles().z, stopped) << "a disabled animation holds still";
    animation.setEnabled(true);
    // No frame runs between enabling and these checks, so enabling itself must reset the time and
    // apply the first pose.
    EXPECT_EQ(animation.time, 0.0f);
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 0.0f, 0.01f) << "back at the start";
}

TEST(Animation, TracksSetPositionColourActivityAndFillOfTheirTargets) {
    TestGame game;
    game.loadJson(kSpinner);
    auto& animation = game.component<gs::Animation>("Canvas/Spinner");
    // Replaces the clip named in the scene. The last track's path matches no object there, and the
    // other tracks must work regardless.
    animation.clip = clip(R"({"length":1,"loop":false,"tracks":[
        {"property":"position","keys":[[0,0,0],[1,100,-50]]},
        {"property":"color","keys":[[0,1,1,1,1],[1,0,0,1,0.5]]},
        {"property":"fillAmount","keys":[[0,0],[1,1]]},
        {"path":"Label","property":"active","keys":[[0,1],[0.5,0]]},
        {"path":"Gone","property":"scale","keys":[[0,2,2,2]]}]})");
    animation.play();
    // Twice the clip's length, so the values read below are those of the last keys, held because
    // the clip does not loop.
    game.seconds(2);
    EXPECT_EQ(game.component<gs::RectTransform>("Canvas/Spinner").anchoredPosition, glm::vec2(100, -50)) << "UI moves its anchored position";
    EXPECT_EQ(game.component<gs::Image>("Canvas/Spinner").color, glm::vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(game.component<gs::Image>("Canvas/Spinner").fillAmount, 1.0f);
    EXPECT_FALSE(game.get("Canvas/Spinner/Label").activeSelf());
}

TEST(Animator, PlaysANamedStateFromItsStart) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[{"name":"Menu","components":[
      {"type":"SpriteRenderer"},
      {"type":"Animator","states":[{"name":"forward","clip":null},{"name":"Back","clip":null}]}]}]})");
    auto& animator = game.component<gs::Animator>("Menu");
    // The states were loaded without clips; index 0 is "forward" and 1 is "Back", as in the JSON
    // above.
    animator.states[0].clip = clip(R"({"length":1,"loop":false,"tracks":[{"property":"position","keys":[[0,0,0,0],[1,4,0,0]]}]})");
    animator.states[1].clip = clip(R"({"length":1,"loop":false,"tracks":[{"property":"position","keys":[[0,4,0,0],[1,0,0,0]]}]})");
    auto x = [&] { return game.get("Menu").transform().localPosition().x; };
    animator.play("forward", 0);
    game.seconds(0.5);
    EXPECT_NEAR(x(), 2.0f, 0.1f);
    game.seconds(1);
    EXPECT_FLOAT_EQ(x(), 4.0f) << "a clip that does not loop holds its end";
    animator.play("Back");
    // "Back" starts at x = 4, exactly where "forward" ended, so switching causes no jump.
    EXPECT_FLOAT_EQ(x(), 4.0f);
    EXPECT_EQ(animator.state, "Back");
    game.seconds(0.25);
    // A quarter of the way from 4 to 0 is 3. The tolerance of 0.1 equals 0.025 s at 4 units per
    // second.
    EXPECT_NEAR(x(), 3.0f, 0.1f);
    animator.play("Back", 0);
    EXPECT_FLOAT_EQ(x(), 4.0f) << "playing the running state again restarts it";
    // An unknown name changes nothing but the log: the running state stays.
    animator.play("sideways");
    EXPECT_EQ(animator.state, "Back");
    EXPECT_TRUE(game.log().contains(gs::Log::Level::Warning, "no state 'sideways'"));
}

}  // namespace
