// The reward chest on a fixture, with a calendar clock the test sets and moves.
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "progress/chest_by_time.h"
#include "progress/chest_date.h"
#include "support/test_game.h"

namespace {

using namespace std::chrono_literals;
using gs::RealClock;
using gs::test::TestGame;

// 2026-03-14 09:26:53 UTC.
const RealClock::TimePoint kNow = RealClock::TimePoint(1'773'480'413s);

// Sets the local time zone for one test.
class TimeZone {
public:
    // The old value is copied into a string because setenv may invalidate the pointer from getenv.
    // tzset makes the C library read the changed variable.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // Restores the zone when the object goes out of scope, so no later test or loop pass runs in
    // this one.
    ~TimeZone() {
        if (saved_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", saved_.c_str(), 1);
        tzset();
    }

private:
    std::string saved_;
};

// HOURS is a placeholder that create() replaces; until then the text is not valid JSON.
constexpr const char* kChest = R"({"version":1,"objects":[{"name":"Chest","components":[
  {"type":"ChestByTime","rewardCash":50,"timeInHours":HOURS,"lockedObject":"#closed","unlockedObject":"#open",
   "cashDisplayerText":"#reward","hours":"#h","min":"#m","sec":"#s","chestInfo":"#info","recievedCash":"#receive","cashBalance":"#cash"}],
  "children":[{"id":"closed","name":"Closed"},{"id":"open","name":"Open"},
    {"id":"reward","name":"Reward","components":[{"type":"Text"}]},{"id":"h","name":"H","components":[{"type":"Text"}]},
    {"id":"m","name":"M","components":[{"type":"Text"}]},{"id":"s","name":"S","components":[{"type":"Text"}]},
    {"id":"info","name":"Info","components":[{"type":"Text"}]},{"id":"receive","name":"Receive","components":[{"type":"Text"}]},
    {"id":"cash","name":"Cash","components":[{"type":"Text"}]}]}]})";

class Chest : public ::testing::Test {
protected:
    // Builds the chest at kNow with whatever the store holds.
    void create(int hours = 6) {
        // The clock must be set before loading, because the chest already compares the time while
        // it starts. For the same reason, a test has to fill the store before it calls create().
        game.world().realClock().set(kNow);
        std::string scene = kChest;
        scene.replace(scene.find("HOURS"), 5, std::to_string(hours));
        game.loadJson(scene);
    }
    ChestByTime& chest() { return game.component<ChestByTime>("Chest"); }
    std::string text(const char* child) { return game.component<gs::Text>(std::string("Chest/") + child).text; }
    // Asks for both objects, so a chest that shows its open and closed state together does not
    // count as open.
    bool open() { return game.get("Chest/Open").activeSelf() && !game.get("Chest/Closed").activeSelf(); }
    std::string countdown() { return text("H") + ":" + text("M") + ":" + text("S"); }
    TestGame game;
};

TEST_F(Chest, TheFirstRunWaitsAWholePeriod) {
    create(6);
    EXPECT_FALSE(open());
    EXPECT_EQ(countdown(), "6:0:0");
    EXPECT_EQ(text("Info"), "Get 50 cash in 6 : 0 : 0 .");
    // The end of the waiting time is stored as a moment and not as a remaining duration.
    EXPECT_EQ(game.prefs().getString("UnlockChestTime"), ChestDate::toStored(kNow + 6h));
    // 6:00:00 less 2:05:50 leaves 3:54:10, and the second that runs next makes it 3:54:09.
    game.world().realClock().set(kNow + 2h + 5min + 50s);
    game.seconds(1.0);
    EXPECT_EQ(text("Info"), "Get 50 cash in 3 : 54 : 9 .") << "no leading zeros, ticking in real time";
}

TEST_F(Chest, APastMomentOpensAtOnceWithItsTexts) {
    game.prefs().setString("UnlockChestTime", ChestDate::toStored(kNow - 1s));
    create();
    EXPECT_TRUE(open());
    EXPECT_EQ(text("Info"), "Get 50 cash Now.");
    EXPECT_EQ(text("Receive"), "Recieve 50 cash");
    EXPECT_EQ(text("Reward"), "50 $");
    EXPECT_TRUE(chest().isOpen);
}

TEST_F(Chest, AtExactlyTheMomentItIsStillClosedAndOpensOnTheNextComparison) {
    // The chest opens only when the moment has passed; being equal to it is not enough.
    game.prefs().setString("UnlockChestTime", ChestDate::toStored(kNow));
    create();
    EXPECT_FALSE(open());
    EXPECT_EQ(countdown(), "0:0:0");
    game.world().time().timeScale = 0.0f;  // the chest waits in real time, not game time
    game.seconds(0.0);
    // With game time stopped, only the real clock can carry the chest past its moment during these
    // frames.
    game.frames(61);
    EXPECT_TRUE(open());
}

TEST_F(Chest, CollectingPaysOnceAndStartsTheNextPeriod) {
    game.prefs().setString("UnlockChestTime", ChestDate::toStored(kNow - 1h));
    game.prefs().setInt("Cash", 120);
    create(30);
    ASSERT_TRUE(open());
    chest().GetReward();
    // The first call closes the chest, so the second finds nothing to pay: 120 + 50 = 170 and not
    // 220.
    chest().GetReward();
    EXPECT_EQ(game.prefs().getInt("Cash"), 170);
    EXPECT_EQ(text("Cash"), "170");
    EXPECT_FALSE(open());
    game.world().realClock().advance(1s);
    // Called directly to bring the texts up to date without running frames, which would move the
    // clock further.
    chest().CompairTime();
    // 29:59:59 remain, and the hours shown are 29 - 24 = 5.
    EXPECT_EQ(countdown(), "5:59:59") << "30 hours show without the whole day";
    // The new period counts from the moment of collecting, not from the old stored moment an hour
    // earlier.
    EXPECT_EQ(game.prefs().getString("UnlockChestTime"), ChestDate::toStored(kNow + 30h));
}

TEST_F(Chest, AStoredTextThatIsNoMomentIsReplacedWithAWarning) {
    // Trailing letters are refused and not cut off, a number too long for 64 bits is refused, and
    // so is -1, although it parses.
    for (const char* bad : {"tomorrow", "", "12abc", "99999999999999999999", "-1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ChestDate::localTicksOfStored(bad).has_value());
    }
    game.prefs().setString("UnlockChestTime", "tomorrow");
    create(6);
    EXPECT_TRUE(game.log().contains(gs::Log::Level::Warning, "CHEST: \"UnlockChestTime\" holds 'tomorrow'"));
    // An unusable text is treated like a first run: a whole new period starts and overwrites it.
    EXPECT_EQ(game.prefs().getString("UnlockChestTime"), ChestDate::toStored(kNow + 6h));
    EXPECT_EQ(countdown(), "6:0:0");
}

TEST(ChestDate, TheStoredTextNamesTheInstantWhateverTheTimeZone) {
    struct Case {
        const char* zone;
        int64_t offsetHours;
    };
    // Made in whatever zone the process runs in, before the loop sets any other.
    const std::string utc = ChestDate::toStored(kNow);
    // The sign in a TZ string is the reverse of the usual offset: JST-9 is nine hours ahead of
    // UTC, EST5 five hours behind.
    for (const Case c : {Case{"UTC0", 0}, Case{"JST-9", 9}, Case{"EST5", -5}}) {
        SCOPED_TRACE(c.zone);
        TimeZone zone(c.zone);
        const std::string stored = ChestDate::toStored(kNow);
        EXPECT_EQ(stored, utc);
        // 1773480413 s are 17734804130000000 ticks; with the 621355968000000000 from year 1 to
        // 1970 that makes 639090772130000000. The local kind sets the top bit, which as a signed
        // number subtracts 2^63 and gives this text.
        EXPECT_EQ(stored, "-8584281264724775808") << "local kind, UTC ticks of 2026-03-14 09:26:53";
        // The zone comes in only on reading: for JST-9 the result lies 9 * 3600 = 32400 seconds of
        // ticks after UTC.
        EXPECT_EQ(ChestDate::localTicksOfStored(stored), ChestDate::utcTicks(kNow) + c.offsetHours * 3600 * ChestDate::ticksPerSecond);
        EXPECT_EQ(ChestDate::localTicks(kNow), ChestDate::localTicksOfStored(stored));
    }
}

}  // namespace
