// Content packs: a 50 MB pack downloaded from the loopback server through the
// download cache, against the curl command line on the same file in the same
// run; a frame of the menu while a download runs, against an idle one; and
// opening a pack and copying 100 templates out of it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <cstring>
#include <thread>

#include "app/game_setup.h"
#include "platform/app/engine.h"
#include "platform/bundles/bundle_service.h"
#include "platform/bundles/pack_archive.h"
#include "platform/bundles/pack_writer.h"
#include "platform/core/log.h"
#include "support/pack_server.h"
#include "support/temp_folder.h"
#include "support/test_pack.h"

extern char** environ;

namespace {

constexpr size_t kPackBytes = 50u << 20;

// One server for the run, serving a 50 MB pack of pictures that do not compress.
gs::test::PackServer& bigPackServer() {
    static gs::test::PackServer* server = [] {
        std::string picture(kPackBytes, '\0');
        uint64_t x = 88172645463325252ull;
        for (size_t i = 0; i < picture.size(); i += 8) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            std::memcpy(&picture[i], &x, std::min<size_t>(8, picture.size() - i));
        }
        gs::PackWriter writer;
        writer.add("manifest.json", R"({"version":1,"name":"big"})");
        writer.add("sprites/big.png", std::move(picture));
        auto* s = new gs::test::PackServer();
        s->serve("/big.zip", writer.bytes());
        return s;
    }();
    return *server;
}

void BM_DownloadPack50MB(benchmark::State& state) {
    gs::test::PackServer& server = bigPackServer();
    TempFolder folder;
    gs::BundleSettings settings;
    settings.cacheFolder = folder / "cache";
    gs::World world;
    world.log().restart(false);
    gs::BundleService service(settings, world, nullptr);
    for (auto _ : state) {
        service.clearCache();
        auto download = service.loadFromCacheOrDownload(server.url("/big.zip"), 0);
        while (!download->isDone()) {
            service.deliver();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!download->assetBundle()) state.SkipWithError(download->error().c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPackBytes));
}
BENCHMARK(BM_DownloadPack50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlCommandLine50MB(benchmark::State& state) {
    gs::test::PackServer& server = bigPackServer();
    TempFolder folder;
    const std::string url = server.url("/big.zip");
    const std::string out = (folder / "big.zip").string();
    for (auto _ : state) {
        char program[] = "curl";
        char silent[] = "-s";
        char output[] = "-o";
        char* argv[] = {program, silent, output, const_cast<char*>(out.c_str()), const_cast<char*>(url.c_str()), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) state.SkipWithError("no curl");
        int status = 0;
        waitpid(child, &status, 0);
        if (status != 0) state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPackBytes));
}
BENCHMARK(BM_CurlCommandLine50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The menu scene, headless (so without drawing: only what the download can add to a
// frame is left to compare), with the download service the game runs.
struct MenuGame {
    TempFolder folder;
    std::unique_ptr<gs::Engine> engine;
    gs::BundleService* service = nullptr;

    MenuGame() {
        gs::EngineOptions options;
        options.headless = true;
        options.memoryPrefs = true;
        options.logToStderr = false;
        options.bundleCache = folder / "cache";
        engine = std::make_unique<gs::Engine>(options);
        setupGame(*engine, GameOptions{});
        service = engine->system<gs::BundleService>();
        engine->start("1");
        for (int i = 0; i < 30; ++i) engine->runFrame();  // past the scene's first frames
    }
};

void BM_MenuFrameIdle(benchmark::State& state) {
    MenuGame game;
    for (auto _ : state) game.engine->runFrame();
}
BENCHMARK(BM_MenuFrameIdle)->Unit(benchmark::kMicrosecond);

// The pack arrives at 20 MB/s, so every timed frame has the worker receiving,
// writing or unpacking; a finished download is started again outside the timing.
void BM_MenuFrameWhileDownloading(benchmark::State& state) {
    gs::test::PackServer& server = bigPackServer();
    server.setThrottle(20u << 20);
    MenuGame game;
    std::shared_ptr<gs::BundleDownload> download;
    for (auto _ : state) {
        if (!download || download->isDone()) {
            state.PauseTiming();
            download.reset();
            game.service->clearCache();
            download = game.service->loadFromCacheOrDownload(server.url("/big.zip"), 0);
            state.ResumeTiming();
        }
        game.engine->runFrame();
    }
    server.setThrottle(0);
}
BENCHMARK(BM_MenuFrameWhileDownloading)->Unit(benchmark::kMicrosecond);

// A pack of 100 small templates (a sprite and a collider each), as it lies in
// the cache: opened, and every template copied into the world.
void BM_OpenPackAndCopy100Templates(benchmark::State& state) {
    TempFolder folder;
    gs::test::TestPack pack;
    pack.name = "hundred";
    for (int i = 0; i < 100; ++i)
        pack.templates["crate_" + std::to_string(i)] =
            R"({"name":"Crate)" + std::to_string(i) + R"(","position":[0,0,0],"components":[
                {"type":"SpriteRenderer","sprite":"sprites/table/obstacle.png","size":[0.8,0.8]},
                {"type":"SphereCollider","radius":0.4}]})";
    const auto zip = folder / "hundred.zip";
    std::ofstream(zip, std::ios::binary) << pack.bytes();
    std::string error;
    gs::PackArchive::open(zip, gs::PackLimits{}, error)->unpackInto(folder / "hundred");

    gs::EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    gs::Engine engine(options);
    for (auto _ : state) {
        gs::Assets assets(engine.world(), folder / "hundred", engine.assets(), "pack");
        auto bundle = gs::AssetBundle::open(folder / "hundred", "hundred.zip", assets, error);
        if (!bundle) state.SkipWithError(error.c_str());
        for (const std::string& name : bundle->templateNames()) gs::instantiate(engine.world(), bundle->loadTemplate(name));
        bundle->close();
        state.PauseTiming();
        for (gs::GameObject* root : std::vector<gs::GameObject*>(engine.world().roots())) engine.world().destroy(root);
        engine.world().flushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPackAndCopy100Templates)->Unit(benchmark::kMillisecond);

}  // namespace
