/*
 * Plays sounds through scene sources and through an audio system built directly, then checks the
 * recorded plays. Sources are driven by game time, so the tests step the game by seconds or frames
 * and compare play times with that clock. The same records are read in two ways: as the game's
 * list of sounds and as the JSON that inspection produces.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

// Music starts by itself and loops, while Sfx stays quiet until told to play and has half volume;
// the tests below rely on this contrast.
constexpr const char* kScene = R"({"version":1,"objects":[
  {"name":"Menu","children":[
    {"name":"Music","components":[{"type":"AudioSource","clip":"sounds/music_menu.wav","loop":true}]},
    {"name":"Sfx","components":[{"type":"AudioSource","clip":"sounds/tap.wav","playOnAwake":false,"volume":0.5}]}]}]})";

TEST(AudioRecording, EveryPlayIsRecordedWithItsTimeClipAndSource) {
    TestGame game;
    game.loadJson(kScene);
    game.seconds(1);
    auto& sfx = game.component<gs::AudioSource>("Menu/Sfx");
    sfx.playOneShot(gs::AudioClip::load(game.assets(), "sounds/whoosh.wav"), 0.5f);
    game.seconds(0.5);
    sfx.play();
    const auto& plays = game.sounds();
    ASSERT_EQ(plays.size(), 3u);
    // Music was started by loading the scene, before the clock moved.
    EXPECT_EQ(plays[0].time, 0.0);
    EXPECT_EQ(plays[0].clip, "music_menu");
    EXPECT_EQ(plays[0].source, "Menu/Music");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_NEAR(plays[1].time, 1.0, 1e-6);
    EXPECT_EQ(plays[1].clip, "whoosh");
    EXPECT_TRUE(plays[1].oneShot);
    // The one-shot's scale multiplies the source's own volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.25f);
    EXPECT_NEAR(plays[2].time, 1.5, 1e-6);
    EXPECT_EQ(plays[2].clip, "tap");

    const gs::OrderedJson doc = game.engine().inspect();
    ASSERT_EQ(doc["sounds"].size(), 3u);
    // The whole object is compared, so an extra key in a one-shot's entry would fail here too.
    EXPECT_EQ(doc["sounds"][1], gs::OrderedJson::parse(R"({"time":1.0,"clip":"whoosh","source":"Menu/Sfx"})"));
}

TEST(AudioRecording, APlayLastsItsClipUnlessItLoopsOrStops) {
    TestGame game;
    game.loadJson(kScene);
    game.frames(1);
    auto& sfx = game.component<gs::AudioSource>("Menu/Sfx");
    auto& music = game.component<gs::AudioSource>("Menu/Music");
    EXPECT_FALSE(sfx.isPlaying());
    sfx.play();
    EXPECT_TRUE(sfx.isPlaying());
    // The extra 0.05 s puts the clock past the clip's end, clear of rounding at the boundary.
    game.seconds(sfx.clip.length() + 0.05);
    EXPECT_FALSE(sfx.isPlaying());
    game.seconds(30);
    EXPECT_TRUE(music.isPlaying()) << "a loop plays on";
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    music.setVolume(0.3f);
    EXPECT_FLOAT_EQ(music.volume, 0.3f);
    // Switching the parent off and on enables both children again, but Sfx has playOnAwake false
    // and must stay quiet.
    game.get("Menu").setActive(false);
    game.get("Menu").setActive(true);
    EXPECT_TRUE(music.isPlaying()) << "play on awake plays again when the source is enabled";
    EXPECT_FALSE(sfx.isPlaying());
}

TEST(AudioRecording, AClipIsNamedByItsFileAndKnowsItsLength) {
    TestGame game;
    const gs::AudioClip tap = gs::AudioClip::load(game.assets(), "sounds/tap.wav");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap.name(), "tap");
    EXPECT_GT(tap.length(), 0.01);
    EXPECT_LT(tap.length(), 1.0);
    EXPECT_EQ(gs::AudioClip::load(game.assets(), "sounds/tap.wav"), tap) << "loaded once";
}

}  // namespace

namespace {

// A long run keeps the most recent plays; --inspect lists them and says how many went.
TEST(AudioRecording, KeepsARecentWindowOfPlays) {
    TestGame game;
    const gs::AudioClip tap = gs::AudioClip::load(game.assets(), "sounds/tap.wav");
    // The window is 2 plays, so the third play below pushes out the first and one is counted as
    // dropped.
    gs::AudioSystem audio(game.world(), false, 2);
    gs::OrderedJson doc;
    audio.play(tap, 1.0f, false, true, "First");
    audio.inspect(doc);
    EXPECT_FALSE(doc.contains("soundsDropped"));
    audio.play(tap, 1.0f, false, true, "Second");
    audio.play(tap, 1.0f, false, true, "Third");
    // The same document is filled again: its list is replaced, not extended, or it would hold
    // three entries.
    audio.inspect(doc);
    ASSERT_EQ(doc["sounds"].size(), 2u);
    EXPECT_EQ(doc["sounds"][0]["source"], "Second");
    EXPECT_EQ(doc["sounds"][1]["source"], "Third");
    EXPECT_EQ(doc["soundsDropped"], 1);
}

}  // namespace
