// Exact replays: a run recorded with --record, frame times and every input
// of its frames, played again from the recording alone, ends in the same
// --inspect document.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "platform/app/engine.h"
#include "support/temp_folder.h"

namespace {

using Path = std::optional<std::filesystem::path>;

// The first normal level on a fresh store, and its --inspect document at the end.
std::string play(const Path& input, const Path& record, bool autoplay = false, std::optional<double> seconds = std::nullopt) {
    gs::EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    options.seed = 11;
    options.prefInts = {{"levelNum", 2}};
    options.inputScript = input;
    options.recordFile = record;
    gs::Engine engine(options);
    setupGame(engine, GameOptions{.autoplay = autoplay});
    EXPECT_TRUE(engine.start("arcade"));
    engine.run(seconds, std::nullopt);
    return engine.inspect().dump(1);
}

TEST(Replay, ARecordedMatchWithUnevenFrameTimesPlaysToTheSameDocument) {
    TempFolder folder;
    // A person's shot at uneven frame times: each frame's step and the pointer's moves.
    const std::filesystem::path script = folder.path() / "uneven.jsonl";
    {
        std::ofstream out(script);
        const float steps[] = {0.011f, 0.034f, 0.017f, 0.052f, 0.008f};
        for (int frame = 1; frame <= 900; ++frame)
            out << "{\"t\":0,\"frame\":" << frame << ",\"dt\":" << steps[frame % 5] << "}\n";
        out << "{\"t\":0,\"frame\":420,\"pointer\":\"down\",\"wx\":0,\"wy\":-3.6}\n";
        for (int i = 1; i <= 20; ++i)
            out << "{\"t\":0,\"frame\":" << 420 + i << ",\"pointer\":\"move\",\"wx\":0,\"wy\":" << -3.6f - 0.15f * i << "}\n";
        out << "{\"t\":0,\"frame\":445,\"pointer\":\"move\",\"wx\":0.1,\"wy\":-6.6}\n";
        out << "{\"t\":0,\"frame\":450,\"pointer\":\"up\",\"wx\":0.1,\"wy\":-6.6}\n";
        out << "{\"t\":0,\"frame\":600,\"key\":\"escape\"}\n{\"t\":0,\"frame\":700,\"key\":\"escape\"}\n";
    }
    const std::filesystem::path recording = folder.path() / "recorded.jsonl";
    const std::string played = play(script, recording);
    EXPECT_NE(played.find("\"frame\": 900"), std::string::npos) << "the run ends where its script does";
    EXPECT_NE(played.find("whoosh"), std::string::npos) << "the scripted shot was made";
    EXPECT_EQ(play(recording, std::nullopt), played);
}

TEST(Replay, TheBuiltInPlayersMatchPlaysAgainFromItsRecordingAlone) {
    TempFolder folder;
    const std::filesystem::path recording = folder.path() / "autoplay.jsonl";
    const std::string played = play(std::nullopt, recording, true, 40.0);
    const std::string replayed = play(recording, std::nullopt);
    EXPECT_EQ(replayed, played);
}

}  // namespace
