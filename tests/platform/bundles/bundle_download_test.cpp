/*
 * Runs BundleService against a local PackServer that can fail on request, and checks both what the
 * caller gets and what stays on disk. `loadFromCacheOrDownload` hands back a download at once; its
 * result arrives during calls to `deliver`, so the tests repeat that call until `isDone`, unless a
 * cache hit or a refused address finished it straight away. Removing the cache folder or building
 * a second service on it decides whether a later request meets an empty cache or a stored pack.
 * One test runs this same program again as a child process and kills it.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include "app/process_memory.h"
#include "platform/bundles/bundle_service.h"
#include "platform/bundles/pack_writer.h"
#include "platform/core/world.h"
#include "support/pack_server.h"
#include "support/picture_fixture.h"
#include "support/temp_folder.h"
#include "support/test_pack.h"
#include "support/wait.h"

namespace gs::test {
namespace {

// Where the killed run of ARunKilledMidDownloadLeavesNoCacheEntry downloads from and to.
constexpr const char* kChildCache = "GAPSHOT_TEST_CHILD_CACHE";
constexpr const char* kChildServer = "GAPSHOT_TEST_CHILD_SERVER";

// The run that ARunKilledMidDownloadLeavesNoCacheEntry starts and kills: it
// downloads a pack from a stalling server until the end comes.
TEST(BundleDownloadChild, DISABLED_DownloadsUntilKilled) {
    // The parent test sets both variables; without them the run stops at the assertion below
    // instead of downloading.
    const char* cache = std::getenv(kChildCache);
    const char* server = std::getenv(kChildServer);
    ASSERT_TRUE(cache && server) << "started by ARunKilledMidDownloadLeavesNoCacheEntry";
    BundleSettings patient;
    patient.cacheFolder = cache;
    patient.server = server;
    // The server goes silent on purpose, and limits this long keep the download alive until the
    // parent's kill arrives.
    patient.transfer.stallTimeoutSeconds = 30;
    patient.transfer.lowSpeedSeconds = 30;
    World world;
    BundleService service(patient, world, nullptr);
    // The handle is kept in a variable because giving it up ends the download, as
    // ADownloadStoppedHalfWayLeavesNoCacheEntry shows.
    auto download = service.loadFromCacheOrDownload("crates.zip", 0);
    for (;;) {
        service.deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Each test gets its own folder and server, so request counts start at zero and no cache entry
// carries over from another test.
class BundleDownloads : public ::testing::Test {
protected:
    TempFolder folder;
    PackServer server;
    TestPack pack = [] {
        TestPack p;
        p.name = "crates";
        p.templates["crate"] = R"({"name":"Crate"})";
        return p;
    }();

    World world;
    // The limits are short, so a failing transfer ends within about two seconds. They are also
    // kept apart, so that each fault reports its own error: silence trips at 0.5 s, a pace under
    // 1000 bytes a second after 1 s, and the total time at 2 s plus one second per million bytes.
    BundleSettings settings() const {
        BundleSettings s;
        s.cacheFolder = folder / "cache";
        s.server = server.url("/");
        s.transfer.connectTimeoutSeconds = 1.0;
        s.transfer.stallTimeoutSeconds = 0.5;
        s.transfer.minBytesPerSecond = 1000;
        s.transfer.lowSpeedSeconds = 1.0;
        s.transfer.deadlineSeconds = 2.0;
        s.transfer.deadlineBytesPerSecond = 1e6;
        return s;
    }

    // Delivers results as the frame's input step would, until the download is done.
    static void await(BundleService& service, const BundleDownload& download) {
        ASSERT_TRUE(gs::test::waitUntil([&] {
            service.deliver();
            return download.isDone();
        }));
    }
    // Returns once the download has ended, well or badly. If the wait itself fails, the assertion
    // leaves `await` only and the unfinished download is still returned.
    std::shared_ptr<BundleDownload> fetch(BundleService& service, const std::string& url, int version = 0) {
        auto download = service.loadFromCacheOrDownload(url, version);
        await(service, *download);
        return download;
    }

    // What the address folders of the cache hold: stored versions, address files, work in progress.
    std::vector<std::string> cacheFiles() const {
        std::vector<std::string> names;
        // With an error code instead of exceptions, a cache folder that does not exist yet reads
        // as empty, so a test may poll before anything has been written.
        std::error_code ec;
        for (const auto& address : std::filesystem::directory_iterator(folder / "cache", ec))
            for (const auto& item : std::filesystem::directory_iterator(address.path(), ec))
                names.push_back(item.path().filename().string());
        // Directory iteration has no fixed order, and the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(BundleDownloads, AFailedDownloadLeavesNothingInTheCacheAndARetrySucceedsOnceTheServerBehaves) {
    auto bombPack = [] {
        PackWriter w;
        w.add("manifest.json", R"({"version":1,"name":"bomb"})");
        w.add("sprites/flat.png", std::string(4 << 20, '\0'));
        return w.bytes();
    };
    auto withEntry = [this](std::string name) {
        TestPack p = pack;
        p.files.emplace_back(std::move(name), "{}");
        return p.bytes();
    };
    auto linkPack = [] {
        PackWriter w;
        w.add("manifest.json", R"({"version":1,"name":"link"})");
        w.addLink("templates/crate.json", "/etc/passwd");
        return w.bytes();
    };
    auto withPictures = [this](int count, std::uint32_t side) {
        TestPack p = pack;
        // Each picture claims a side length that it does not back with whole pixel data, so even a
        // huge claim stays small to serve.
        for (int i = 0; i < count; ++i) p.files.emplace_back("sprites/p" + std::to_string(i) + ".png", pngClaiming(side, side));
        return p.bytes();
    };
    auto manyZeroEntries = [this] {
        TestPack p = pack;
        // 300 entries of 65536 zeros come to 19660800 bytes unpacked, far below the 268435456
        // allowed, so it is the ratio over the whole pack that refuses them.
        for (int i = 0; i < 300; ++i) p.files.emplace_back("sounds/z" + std::to_string(i) + ".wav", std::string(64 * 1024, '\0'));
        return p.bytes();
    };
    auto withoutManifest = [this] {
        TestPack p = pack;
        p.withManifest = false;
        return p.bytes();
    };
    auto padded = [this] {
        TestPack p = pack;
        // Random bytes hardly compress, so the pack stays at about 32 KiB or more and needs over
        // six seconds at the 5000 bytes a second of its case. The fixed seed gives the same noise
        // in every run.
        std::mt19937 random(7);
        std::string noise(32 * 1024, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        p.files.emplace_back("sounds/noise.wav", noise);
        return p.bytes();
    };
    struct Case {
        const char* what;
        Fault fault;
        std::string body;  // empty: the good pack
        const char* error;
        size_t bytesPerSecond = 0;  // the server's pace (0: as fast as it can)
    };
    // The last case needs five pictures: at 4096x4096 and four bytes a pixel each decodes to
    // 67108864 bytes, so four exactly fill the 268435456 allowed and the fifth goes over. A side
    // of 4096 is also the largest that the check on a single picture lets through. The steady case
    // runs at 5000 bytes a second, above the minimum of 1000, which leaves the deadline to end it.
    const Case cases[] = {
        {"404", Fault::NotFound, "", "the server answered HTTP 404"},
        {"500", Fault::ServerError, "", "the server answered HTTP 500"},
        {"cut mid-body", Fault::CutMidBody, "", "the download was cut short"},
        {"short body", Fault::ShortBody, "", "the download was cut short"},
        {"stall", Fault::Stall, "", "the server sent nothing for 0.5 s"},
        {"trickle", Fault::Trickle, "", "the download was slower than 1000 bytes a second for 1 s"},
        {"steady but too long", Fault::None, padded(), "the download took longer than the 2.0", 5000},
        {"300 KB header", Fault::HugeHeader, "", "the server's response header is too large"},
        {"redirect to another host", Fault::RedirectElsewhere, "",
         "a redirect was not followed: it leads to another host ('localhost'), which the \"redirectHosts\" setting does not list"},
        {"not a zip", Fault::None, "<html>maintenance</html>", "pack crates.zip refused: it is not a zip archive"},
        {"parent folder entry", Fault::None, withEntry("../outside.json"),
         "pack crates.zip refused: entry '../outside.json' leaves the pack folder"},
        {"absolute entry", Fault::None, withEntry("/tmp/outside.json"),
         "pack crates.zip refused: entry '/tmp/outside.json' is an absolute path"},
        {"link entry", Fault::None, linkPack(), "pack crates.zip refused: entry 'templates/crate.json' is a link"},
        {"bomb", Fault::None, bombPack(), "pack crates.zip refused: entry 'sprites/flat.png' is packed more than 100 times"},
        {"many entries just under the ratio check", Fault::None, manyZeroEntries(),
         "pack crates.zip refused: its entries together unpack more than 100 times larger than they are packed"},
        {"no manifest", Fault::None, withoutManifest(), "pack crates.zip: manifest.json: the pack has no manifest"},
        {"picture bomb", Fault::None, withPictures(1, 60000),
         "pack crates.zip refused: the picture 'sprites/p0.png': it is 60000x60000 pixels, more than the 4096x4096 allowed"},
        {"a picture whose pixels are cut short", Fault::None, withPictures(1, 64),
         "pack crates.zip refused: the picture 'sprites/p0.png': "},
        {"pictures past the unpacked budget", Fault::None, withPictures(5, 4096),
         "pack crates.zip refused: its pictures decode to more than the 268435456 bytes a pack may unpack to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty cache; otherwise the pack stored by the previous case's
        // retry would answer without a download.
        std::filesystem::remove_all(folder / "cache");
        BundleService service(settings(), world, nullptr);
        server.serve("/crates.zip", c.body.empty() ? pack.bytes() : c.body);
        server.setFault(c.fault);
        server.setThrottle(c.bytesPerSecond);
        // Every refusal is quick and cheap, a picture that claims gigabytes too.
        const size_t peakBefore = processMemory().peakResident;
        const auto startedAt = std::chrono::steady_clock::now();
        auto failed = fetch(service, "crates.zip");
        // The slowest expected ending is the deadline, 2 s plus about 0.03 s for the padded pack;
        // four seconds leave room for a busy machine.
        EXPECT_LT(std::chrono::steady_clock::now() - startedAt, std::chrono::seconds(4));
        // The kernel's peak may read a little lower than it did: only a rise counts.
        EXPECT_LT(std::max(processMemory().peakResident, peakBefore) - peakBefore, 64u << 20);
        EXPECT_TRUE(failed->error().starts_with(c.error)) << failed->error();
        EXPECT_FALSE(failed->assetBundle());
        // Part files would be listed here too, so a failed transfer has to remove its own.
        EXPECT_EQ(cacheFiles(), std::vector<std::string>{});

        // The same service retries, which also shows that it does not hold the earlier failure
        // against the address.
        server.serve("/crates.zip", pack.bytes());
        server.setFault(Fault::None);
        server.setThrottle(0);
        auto retried = fetch(service, "crates.zip");
        EXPECT_EQ(retried->error(), "");
        ASSERT_TRUE(retried->assetBundle());
        EXPECT_EQ(retried->assetBundle()->name(), "crates");
        EXPECT_EQ(retried->progress(), 1.0f);
        EXPECT_FALSE(retried->fromCache());
        // A whole entry is three items: a folder named after the version, the list of its contents
        // and the address file.
        EXPECT_EQ(cacheFiles(), (std::vector<std::string>{"0", "0.contents", "address"}));
    }
}

TEST_F(BundleDownloads, TheSameAddressAndVersionComeFromTheCacheAtOnceAndANewVersionIsFetched) {
    server.serve("/crates.zip", pack.bytes());
    {
        // The first service is destroyed before the second is built, so the later hit can come
        // from disk but not from memory.
        BundleService first(settings(), world, nullptr);
        EXPECT_FALSE(fetch(first, "crates.zip", 5)->fromCache());
    }
    EXPECT_EQ(server.requests(), 1);

    BundleService second(settings(), world, nullptr);
    auto again = second.loadFromCacheOrDownload("crates.zip", 5);
    EXPECT_TRUE(again->isDone()) << "no frame passes";
    EXPECT_TRUE(again->fromCache());
    ASSERT_TRUE(again->assetBundle());
    EXPECT_EQ(server.requests(), 1);

    auto raised = fetch(second, "crates.zip", 10);
    EXPECT_FALSE(raised->fromCache());
    EXPECT_EQ(server.requests(), 2);
    EXPECT_EQ(cacheFiles(), (std::vector<std::string>{"10", "10.contents", "address"})) << "version 5 went";
}

TEST_F(BundleDownloads, ADownloadStoppedHalfWayLeavesNoCacheEntry) {
    server.serve("/crates.zip", pack.bytes());
    server.setFault(Fault::Stall);
    BundleSettings patient = settings();
    // Raised from the fixture's 0.5 s, so the stall does not fail the download before the test
    // drops it.
    patient.transfer.stallTimeoutSeconds = 30;
    patient.transfer.lowSpeedSeconds = 30;
    {
        // The game quits, or the scene that wanted it goes, half-way through.
        BundleService service(patient, world, nullptr);
        auto download = service.loadFromCacheOrDownload("crates.zip", 0);
        ASSERT_TRUE(gs::test::waitUntil([&] { return server.stalls() > 0; })) << "half the pack is sent";
        service.deliver();
        EXPECT_FALSE(download->isDone());
        // This was the caller's only handle. After the next `deliver` the service no longer counts
        // the download, although it never finished.
        download.reset();
        service.deliver();
        EXPECT_EQ(service.downloadsInProgress(), 0u);
    }
    // Checked after the service is destroyed, by when the half-written part file has to be gone as
    // well.
    EXPECT_EQ(cacheFiles(), std::vector<std::string>{});
    server.setFault(Fault::None);
    BundleService later(settings(), world, nullptr);
    EXPECT_FALSE(fetch(later, "crates.zip")->fromCache());
}

TEST_F(BundleDownloads, ARunKilledMidDownloadLeavesNoCacheEntry) {
    server.serve("/crates.zip", pack.bytes());
    server.setFault(Fault::Stall);
    // The downloading run is a fresh program rather than a copy of this one:
    // fork copies none of the server's threads, and a lock one of them held
    // would stay held. Everything it needs is made before the fork.
    std::string cache = std::string(kChildCache) + "=" + (folder / "cache").string();
    // `execve` wants writable `char*` entries of the form NAME=value, and the array merely points
    // into these strings, so they must stay alive until the call.
    std::string address = std::string(kChildServer) + "=" + server.url("/");
    std::vector<char*> environment{cache.data(), address.data()};
    // The rest of this program's environment is passed on unchanged. The null entry added
    // afterwards is how `execve` finds the end of the array.
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    environment.push_back(nullptr);
    // The filter picks the one test the child is to run, and the other flag is needed because a
    // DISABLED_ test is otherwise skipped.
    char name[] = "bundle_download_child", all[] = "--gtest_also_run_disabled_tests",
         only[] = "--gtest_filter=BundleDownloadChild.DISABLED_DownloadsUntilKilled";
    char* arguments[] = {name, all, only, nullptr};
    const pid_t child = fork();
    if (child == 0) {
        // On Linux this path is the running program itself, so its file name need not be known. On
        // success the call does not return.
        execve("/proc/self/exe", arguments, environment.data());
        // Reached only if `execve` failed. `_exit` skips exit handlers and stream flushing, which
        // would repeat work that belongs to the parent; 127 is the shell's code for a command that
        // was not found.
        _exit(127);
    }
    // Killed while half the pack has arrived.
    auto partFiles = [&] {
        int count = 0;
        for (const std::string& name : cacheFiles()) count += name.ends_with(".part");
        return count;
    };
    // Both conditions are needed: the server may have sent its half before the child has created a
    // file for it.
    EXPECT_TRUE(gs::test::waitUntil([&] { return server.stalls() > 0 && partFiles() > 0; })) << "half the pack is sent";
    // SIGKILL cannot be caught, so no destructor in the child gets to tidy the cache.
    kill(child, SIGKILL);
    // Waiting reaps the child and makes sure it has stopped writing before the files are counted.
    waitpid(child, nullptr, 0);
    ASSERT_EQ(partFiles(), 1);
    EXPECT_EQ(cacheFiles().size(), 1u) << "no pack, no address";

    server.setFault(Fault::None);
    BundleService next(settings(), world, nullptr);
    // The part file left behind must neither be taken for a pack nor get in the way of a new
    // download.
    auto download = fetch(next, "crates.zip");
    EXPECT_FALSE(download->fromCache());
    EXPECT_TRUE(download->assetBundle());
}

TEST_F(BundleDownloads, OnlyHttpAndHttpsAddressesAreFetched) {
    BundleService service(settings(), world, nullptr);
    // The last address has an allowed scheme but a space in its host, and gets the same refusal.
    // None of them needs a call to `deliver` to be done.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/crates.zip", "gopher://x/", "http://has space/x.zip"}) {
        auto refused = service.loadFromCacheOrDownload(url, 0);
        EXPECT_TRUE(refused->isDone()) << url;
        EXPECT_TRUE(refused->error().starts_with("only http and https addresses are fetched")) << url;
    }
    EXPECT_EQ(server.requests(), 0);
    // A bare name is joined to the configured server, while a full address is kept as written, its
    // scheme recognised in capitals too.
    EXPECT_EQ(service.resolve("crates.zip"), server.url("/crates.zip"));
    EXPECT_EQ(service.resolve("HTTPS://example.org/a.zip"), "HTTPS://example.org/a.zip");
}

TEST_F(BundleDownloads, ARedirectIsFollowedToTheSameHostOrToAHostTheSettingsList) {
    server.serve("/crates.zip", pack.bytes());
    server.redirect("/moved.zip", "/crates.zip");
    // This leads to the same server and port under another name: hosts are compared by name, not
    // by the machine they reach.
    server.redirect("/mirror.zip", "http://localhost:" + std::to_string(server.port()) + "/crates.zip");
    BundleSettings listing = settings();
    // Spelled with capitals to show that a listed host matches regardless of case.
    listing.redirectHosts = {"LocalHost"};
    struct Case {
        const char* what;
        BundleSettings settings;
        const char* url;
        const char* error;
    };
    const Case cases[] = {
        {"same host", settings(), "moved.zip", ""},
        {"a listed host", listing, "mirror.zip", ""},
        {"another host", settings(), "mirror.zip", "a redirect was not followed: it leads to another host ('localhost')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder / "cache");
        BundleService service(c.settings, world, nullptr);
        auto download = fetch(service, c.url);
        // Any text starts with an empty string, so the good cases rest on the next check: there is
        // a bundle exactly when no error is expected.
        EXPECT_TRUE(download->error().starts_with(c.error)) << download->error();
        EXPECT_EQ(download->assetBundle() != nullptr, *c.error == '\0');
    }
}

TEST_F(BundleDownloads, ACacheEntryDamagedOnDiskIsNoEntryAndIsFetchedAgain) {
    TestPack withPicture = pack;
    withPicture.files.emplace_back("sprites/crate.png", pngPicture(16, 16));
    server.serve("/crates.zip", withPicture.bytes());
    // What happens to a stored file.
    using Damage = void (*)(const std::filesystem::path&);
    struct Case {
        const char* what;
        const char* file;
        Damage damage;
    };
    // The change in place keeps the file's size: one byte at offset 30 is overwritten, so
    // comparing names and sizes would not notice it and the content has to be checked. The other
    // cases alter the size or remove the file.
    const Case cases[] = {
        {"garbage in the manifest", "manifest.json", [](const auto& f) { std::ofstream(f, std::ios::trunc) << "garbage"; }},
        {"a picture changed in place, same size", "crate.png",
         [](const auto& f) { std::fstream(f, std::ios::in | std::ios::out | std::ios::binary).seekp(30).put('\x7f'); }},
        {"a picture cut short", "crate.png", [](const auto& f) { std::filesystem::resize_file(f, 10); }},
        {"a picture gone", "crate.png", [](const auto& f) { std::filesystem::remove(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder / "cache");
        // The server's count runs on through the cases, so each one measures from its own start.
        const int requestsBefore = server.requests();
        {
            BundleService service(settings(), world, nullptr);
            fetch(service, "crates.zip");
        }
        for (const auto& f : std::filesystem::recursive_directory_iterator(folder / "cache"))
            if (f.path().filename() == c.file) c.damage(f.path());
        BundleService later(settings(), world, nullptr);
        auto again = fetch(later, "crates.zip");
        EXPECT_FALSE(again->fromCache());
        EXPECT_TRUE(again->assetBundle());
        // One request is the first fetch, the other the fetch after the damage. The last fetch
        // below is answered from the cache.
        EXPECT_EQ(server.requests(), requestsBefore + 2);
        EXPECT_TRUE(fetch(later, "crates.zip")->fromCache()) << "stored whole again";
    }
}

}  // namespace
}  // namespace gs::test
