/*
 * Measures the twinkling of the stars from outside, by reading each star's image and animation
 * after every frame. The watch function builds a patched scene, plays it and turns the on and off
 * states into run lengths, which wholeSeconds then compares with whole waits. The tests cover a
 * long delay with three stars and the shortest delay with one.
 */
#include <set>

#include "match/star_sprinkling.h"
#include "match_fixture.h"
#include "platform/ui/image.h"

namespace {

// Runs the stars for a while and measures, in frames, how long each star
// showed and how long the pauses between stars lasted.
struct Twinkles {
    // Holds finished runs only; the run still going when watching ends is dropped, as its length
    // is not known.
    std::vector<int> shows, pauses;
    std::set<int> starsSeen;
    bool animationFollowsImage = true;
    bool neverTwoAtOnce = true;
};

Twinkles watch(const std::vector<std::string>& starNames, int delay, int frames) {
    gs::test::TestGame game{gs::test::TestGame::withTestData()};
    gs::Json scene = match_test::fixture("stars.json");
    gs::Json& sprinkler = scene["objects"][0]["components"][0];
    sprinkler["delay"] = delay;
    sprinkler["stars"] = gs::Json::array();
    // Turns a name into a scene reference: "Star1" loses its first four characters and becomes
    // "#s1".
    for (const std::string& name : starNames) sprinkler["stars"].push_back("#s" + name.substr(4));
    game.loadJson(scene.dump());

    Twinkles seen;
    int run = 0;
    bool wasOn = false;
    for (int f = 0; f < frames; ++f) {
        game.frames(1);
        int lit = 0;
        for (int k = 0; k < 3; ++k) {
            const std::string path = "Stars/Star" + std::to_string(k);
            const bool image = game.component<gs::Image>(path).enabled();
            const bool animation = game.component<gs::Animation>(path).enabled();
            seen.animationFollowsImage = seen.animationFollowsImage && image == animation;
            if (image) {
                ++lit;
                seen.starsSeen.insert(k);
            }
        }
        seen.neverTwoAtOnce = seen.neverTwoAtOnce && lit <= 1;
        // Two lit stars would count as a pause here, which is why neverTwoAtOnce is tracked on its
        // own.
        const bool on = lit == 1;
        // The first frame has no earlier state to compare with, so it only begins a run.
        if (f > 0 && on != wasOn) {
            (wasOn ? seen.shows : seen.pauses).push_back(run);
            run = 0;
        }
        wasOn = on;
        ++run;
    }
    return seen;
}

// A wait of w seconds lasts w * 60 frames, give or take one; a wait of 0 lasts until the next frame.
bool wholeSeconds(const std::vector<int>& runs, int below) {
    for (int frames : runs) {
        // Rounds to the nearest second: 61 frames give (61 + 30) / 60 = 1 and pass, being one
        // frame off, while 62 fail. 20 frames round to 0 and fail, since a zero wait must last
        // exactly one frame. The upper bound, below, is exclusive.
        const int seconds = (frames + 30) / 60;
        if (seconds >= below || (seconds == 0 ? frames != 1 : std::abs(frames - seconds * 60) > 1)) return false;
    }
    return true;
}

TEST(StarSprinkling, StarsTwinkleOneAtATimeForWholeSeconds) {
    const Twinkles seen = watch({"Star0", "Star1", "Star2"}, 4, 60 * 60);
    EXPECT_TRUE(seen.neverTwoAtOnce);
    EXPECT_TRUE(seen.animationFollowsImage);
    EXPECT_EQ(seen.starsSeen, (std::set<int>{0, 1, 2}));
    // One minute is 3600 frames. Even the longest cycle, 61 lit and 181 dark, fits fourteen times,
    // so more than ten shows are certain.
    ASSERT_GT(seen.shows.size(), 10u);
    EXPECT_TRUE(wholeSeconds(seen.shows, 2));   // 0 or 1 second
    EXPECT_TRUE(wholeSeconds(seen.pauses, 4));  // 0 to 3 seconds
}

TEST(StarSprinkling, ADelayOfOneBlinksOnConsecutiveFrames) {
    const Twinkles seen = watch({"Star1"}, 1, 40);
    EXPECT_EQ(seen.starsSeen, std::set<int>{1});
    // Without this, the loops below would pass on empty lists.
    ASSERT_FALSE(seen.shows.empty());
    for (int frames : seen.shows) EXPECT_EQ(frames, 1);
    for (int frames : seen.pauses) EXPECT_EQ(frames, 1);
}

}  // namespace
