// The parallax components on a fixture of two layers, with a frame time of
// 0.25 s so that offsets come out exact.
#include "flow/parallax/ui_parallax.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "support/ui_fixture.h"

namespace {

using namespace gs;
using namespace gs::test;

// 0.25 has an exact binary form, and four frames make one second.
EngineOptions quarterSecondFrames() {
    EngineOptions options = TestGame::defaults();
    options.frameTime = 0.25f;
    return options;
}

// The id is what a "#far/RawImage" reference in the JSON finds, while the name forms the path by
// which the tests look the layer up.
std::string layer(const char* id, const char* name) {
    return std::string(R"({"id":")") + id + R"(","name":")" + name +
           R"(","components":[{"type":"RectTransform"},{"type":"RawImage","texture":"sprites/ui/white.png"}]})";
}

// Two layers, Far and Near, and the component under test with `fields`; a world object Mover to follow.
std::string scene(const std::string& component, const std::string& fields) {
    // fields is pasted straight after the type, so it must be empty or begin with a comma.
    const std::string parallax = R"({"name":"Parallax","components":[{"type":")" + component + "\"" + fields + "}]}";
    return canvasScene(layer("far", "Far") + "," + layer("near", "Near"), "",
                       parallax + R"(,{"id":"mover","name":"Mover","position":[0,0,0]})");
}

// Near gets twice the Intensity of Far, so a layer that used its neighbour's rate would be
// noticed.
const char* const kBothLayers = R"(,"ParallaxLayers":[{"Image":"#far/RawImage","Intensity":1},{"Image":"#near/RawImage","Intensity":2}])";

struct Fixture {
    Fixture(const std::string& component, const std::string& fields) : game(quarterSecondFrames()) {
        game.loadJson(scene(component, fields));
    }
    // x and y are the offset that the components scroll; z and w are the size of the part shown
    // and should stay at 1.
    glm::vec4 uv(const char* name) { return game.component<RawImage>(std::string("Canvas/") + name).uvRect; }
    void setUv(const char* name, glm::vec4 uv) { game.component<RawImage>(std::string("Canvas/") + name).uvRect = uv; }
    // Counts every line at the Error level whatever its text, so a test can tell one report from
    // one in each frame.
    int errors() {
        int n = 0;
        for (const Log::Line& line : game.log().lines()) n += line.level == Log::Level::Error ? 1 : 0;
        return n;
    }
    TestGame game;
};

// One step moves the offset by direction * 0.25 * 1. A start of 0.75 with direction 2 reaches
// 1.25, which is past a whole texture and becomes 0.
struct WrapCase {
    const char* name;
    float start;
    float direction;  // times the frame time 0.25 and the Intensity 1
    float expected;
};

class UvWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(UvWrap, PastAWholeTextureEitherWayStartsAgainAtZero) {
    const WrapCase& c = GetParam();
    Fixture f("ConstantParallax", kBothLayers);
    // Lets the component set itself up before the offset is overwritten.
    f.game.frames(1);
    f.setUv("Far", {c.start, c.start, 1, 1});
    // Called directly, so exactly one step is made and no frame adds scrolling of its own.
    f.game.component<UIParallax>("Parallax").Parallaxing({c.direction, c.direction, 0});
    EXPECT_FLOAT_EQ(f.uv("Far").x, c.expected);
    EXPECT_FLOAT_EQ(f.uv("Far").y, c.expected);
    EXPECT_EQ(f.uv("Far").z, 1.0f);
}

// The bounds themselves are allowed: 1 and -1 stay as they are. Past them the offset becomes 0 and
// the remainder is dropped, so 1.25 does not turn into 0.25. The last case reaches 0 by plain
// addition, 0.25 - 0.25, without wrapping.
INSTANTIATE_TEST_SUITE_P(Cases, UvWrap,
                         testing::Values(WrapCase{"ExactlyOneStays", 0.75f, 1.0f, 1.0f}, WrapCase{"AboveOneWraps", 0.75f, 2.0f, 0.0f},
                                         WrapCase{"ExactlyMinusOneStays", -0.75f, -1.0f, -1.0f},
                                         WrapCase{"BelowMinusOneWraps", -0.75f, -2.0f, 0.0f},
                                         WrapCase{"BackwardsWithin", 0.25f, -1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConstantParallax, ScrollsEachLayerAtItsRateAHundredthOfATextureASecond) {
    Fixture f("ConstantParallax", kBothLayers);
    f.game.frames(4);  // one second
    // Four frames of 0.25 s at 0.01 a second and Intensity 1 give 0.01; Near has Intensity 2 and
    // gets 0.02.
    EXPECT_NEAR(f.uv("Far").x, 0.01f, 1e-6f);
    EXPECT_NEAR(f.uv("Far").y, 0.01f, 1e-6f);
    EXPECT_NEAR(f.uv("Near").x, 0.02f, 1e-6f);
}

TEST(ConstantParallax, WithoutLayersWarnsOnceAndThenStaysQuiet) {
    Fixture f("ConstantParallax", "");
    f.game.frames(10);
    EXPECT_TRUE(f.game.log().contains(Log::Level::Warning, " The problem of UI Parallax initialization. Parallax layers are not found."));
    // The flag stays false, and ten frames without a single error show that an uninitialised
    // component leaves its layers alone.
    EXPECT_FALSE(f.game.component<ConstantParallax>("Parallax")._isInitialize);
    EXPECT_EQ(f.errors(), 0);
}

TEST(ConstantParallax, ALayerWithoutImageIsReportedByIdWhileTheOthersScroll) {
    // The id in the message is the position in the list, 1 for the middle entry. No Intensity is
    // given here, and both working layers scroll as if it were 1.
    Fixture f("ConstantParallax", R"(,"ParallaxLayers":[{"Image":"#far/RawImage"},{"Image":null},{"Image":"#near/RawImage"}])");
    f.game.frames(4);
    EXPECT_NEAR(f.uv("Far").x, 0.01f, 1e-6f);
    EXPECT_NEAR(f.uv("Near").x, 0.01f, 1e-6f);
    EXPECT_TRUE(f.game.log().contains(Log::Level::Error, "ParallaxElement with id : 1 error! Not found Image!"));
    EXPECT_EQ(f.errors(), 4) << "once a frame";
}

// The large Intensity turns the tiny movements of these tests into offsets that can be measured.
const char* const kFollowMover = R"(,"Target":"#mover","ParallaxLayers":[{"Image":"#far/RawImage","Intensity":1000}])";

// One frame runs first with Mover at the origin, so the later moves meet a component that is
// already set up.
struct FollowFixture : Fixture {
    FollowFixture() : Fixture("FollowParallax", kFollowMover) { game.frames(1); }
    void moveTo(float x) { game.get("Mover").transform().setPosition({x, 0, 0}); }
};

TEST(FollowParallax, AStillTargetMovesNothingAndTheFirstMoveCountsFromTheOrigin) {
    FollowFixture f;
    f.game.frames(5);
    EXPECT_EQ(f.uv("Far"), glm::vec4(0, 0, 1, 1));
    f.moveTo(0.002f);
    f.game.frames(1);
    // 0.002 * 0.25 * 1000 = 0.5, well within one texture, so no wrapping disturbs the result.
    EXPECT_NEAR(f.uv("Far").x, 0.002f * 0.25f * 1000, 1e-5f);
    f.game.frames(3);
    EXPECT_NEAR(f.uv("Far").x, 0.5f, 1e-5f) << "no more movement, no more scrolling";
}

// The bound lies between 8e-6 and 1.2e-5. A movement below it is ignored but not forgotten: the
// position compared against stays at the origin, so the third small step is measured as 1.2e-5 in
// full. Updating that position every frame would make a slow target scroll nothing at all.
TEST(FollowParallax, ACreepingTargetCountsOnceItsMovementAddsUpPastTheBound) {
    FollowFixture f;
    f.moveTo(4e-6f);
    f.game.frames(1);
    f.moveTo(8e-6f);
    f.game.frames(1);
    EXPECT_EQ(f.uv("Far").x, 0.0f);
    f.moveTo(1.2e-5f);
    f.game.frames(1);
    EXPECT_NEAR(f.uv("Far").x, 1.2e-5f * 0.25f * 1000, 1e-6f) << "the whole movement since the last step at once";
}

// The layer is in order and only the target is left out, so the warning and the unmoved offset
// come from the missing target alone.
TEST(FollowParallax, WithoutATargetItWarnsAndStaysStill) {
    Fixture f("FollowParallax", R"(,"ParallaxLayers":[{"Image":"#far/RawImage"}])");
    f.game.frames(3);
    EXPECT_TRUE(f.game.log().contains(Log::Level::Warning, "Warning. Parallax will be static. Target object not found."));
    EXPECT_EQ(f.uv("Far"), glm::vec4(0, 0, 1, 1));
}

}  // namespace

namespace {

// Uses the game's real menu scene, so it also guards the layers and rates set in that scene's
// data.
TEST(MenuParallax, TheBackgroundDriftsAndTheShopRingsFollowItsPages) {
    gs::test::TestGame game;
    game.load("menu");
    game.seconds(2.0);
    const glm::vec4 far = game.component<gs::RawImage>("Canvas/Background/FarRings").uvRect;
    const glm::vec4 near = game.component<gs::RawImage>("Canvas/Background/NearRings").uvRect;
    // Two seconds at 0.01 a second make 0.02; the sign gives the direction.
    EXPECT_NEAR(far.y, -0.02f, 1e-3f) << "upwards at a hundredth of a texture a second";
    EXPECT_NEAR(near.y, 2.2f * far.y, 1e-4f) << "the near layer faster";
    game.click("Canvas/MainScreen/Shop");
    // Gives the opened panel half a second to come to rest, so that the value read next is a still
    // one.
    game.seconds(0.5);
    const float before = game.component<gs::RawImage>("Canvas/CharacterPanel/Rings").uvRect.x;
    game.seconds(0.5);
    EXPECT_EQ(game.component<gs::RawImage>("Canvas/CharacterPanel/Rings").uvRect.x, before) << "still while the pages rest";
    game.click("Canvas/CharacterPanel/PuckPanel/Next");
    game.seconds(1.0);
    // Only asks that turning the page moved the rings, not how far, so the page's travel can
    // change without breaking the test.
    EXPECT_NE(game.component<gs::RawImage>("Canvas/CharacterPanel/Rings").uvRect.x, before);
}

}  // namespace
