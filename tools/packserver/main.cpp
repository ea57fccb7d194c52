// packserver: serves the built content packs over HTTP on 127.0.0.1, so the
// downloads scene works without a server elsewhere. ./play starts it for the
// session (--stop-with-parent); started by hand it runs until stopped. It
// listens where the "bundles" "server" setting points, when that is this
// machine, and serves the .zip files of one folder, nothing else: by default
// the game's built packs (the build tree's, or the installed game's).
#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include "platform/bundles/bundle_settings.h"
#include "platform/data/data_folder.h"
#include "platform/data/scene_loader.h"

namespace {

// The port of an address on this machine ("http://127.0.0.1:8765/"), or 0 for another machine's.
int localPort(const std::string& address) {
    static const std::regex local(R"(http://(127\.0\.0\.1|localhost)(:(\d+))?(/.*)?)", std::regex::icase);
    std::smatch match;
    if (!std::regex_match(address, match, local)) return 0;
    return match[3].matched ? std::stoi(match[3].str()) : 80;
}

// The whole file, when it is a regular file of the served folder.
bool readPack(const std::filesystem::path& file, std::string& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return in.good() || in.eof();
}

// GET /<name>.zip answers with that file of `root`, at most `rate` bytes a second when rate is not 0.
void addPackRoute(httplib::Server& server, const std::string& root, size_t rate, const std::atomic<bool>& stopping) {
    server.Get(R"(/([A-Za-z0-9_-]+\.zip))", [root, rate, &stopping](const httplib::Request& request, httplib::Response& response) {
        auto pack = std::make_shared<std::string>();
        if (!readPack(std::filesystem::path(root) / request.matches[1].str(), *pack)) {
            response.status = 404;
            return;
        }
        if (rate == 0) {
            response.set_content(*pack, "application/zip");
            return;
        }
        // Slowed down, so the downloads scene's progress can be watched (and a server stopped half-way).
        response.set_content_provider(pack->size(), "application/zip",
                                      [pack, rate, &stopping](size_t offset, size_t length, httplib::DataSink& sink) {
                                          const size_t chunk = std::min<size_t>({length, rate / 20 + 1, 64 * 1024});
                                          sink.write(pack->data() + offset, chunk);
                                          std::this_thread::sleep_for(std::chrono::microseconds(chunk * 1000000 / rate));
                                          return !stopping;  // a stopped server cuts what it is sending
                                      });
    });
}

// Where the packs are built: beside this program in the build tree, with the data of an installed game.
std::filesystem::path builtPacks(const std::filesystem::path& data) {
    std::error_code ec;
    if (gs::runsFromBuildTree()) return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "packs";
    return data / "packs";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"packserver: serves the built content packs on 127.0.0.1", "packserver"};
    const std::filesystem::path data = gs::findDataFolder().folder;
    std::string settingsFile = (data / "settings.json").string();
    std::string root = builtPacks(data).string();
    int port = 0;
    bool stopWithParent = false;
    cli.add_option("--settings", settingsFile, "the game's settings, whose \"bundles\" \"server\" gives the port")
        ->capture_default_str();
    cli.add_option("--root", root, "the folder of built packs")->check(CLI::ExistingDirectory)->capture_default_str();
    cli.add_option("--port", port, "listen on this port instead");
    size_t rate = 0;
    cli.add_option("--rate", rate, "send at most this many bytes a second (default: as fast as it can)");
    cli.add_flag("--stop-with-parent", stopWithParent, "stop when the program that started this one ends, even when it is killed");
    CLI11_PARSE(cli, argc, argv);

    if (port == 0) {
        std::string server;
        try {
            server = gs::BundleSettings::fromJson(gs::readDataFile(settingsFile, settingsFile).value("bundles", gs::Json()),
                                                  settingsFile)
                         .server;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "packserver: %s\n", e.what());
            return 1;
        }
        port = localPort(server);
        if (port == 0) {
            std::printf("packserver: the packs come from %s; no local server is needed\n", server.c_str());
            return 0;
        }
    }

    // A session's server (./play's) goes with it, even when that one is killed.
    if (stopWithParent) prctl(PR_SET_PDEATHSIG, SIGTERM);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    httplib::Server server;
    // Only the address is reused, not the port: a second server must not share it unseen.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    std::atomic<bool> stopping{false};
    addPackRoute(server, root, rate, stopping);
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::printf("packserver: %s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
        std::fflush(stdout);
    });
    if (!server.bind_to_port("127.0.0.1", port)) {
        std::fprintf(stderr, "packserver: cannot listen on 127.0.0.1:%d (is another server there?)\n", port);
        return 1;
    }
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        stopping = true;
        server.stop();
    });
    std::printf("packserver: serving %s on http://127.0.0.1:%d/\n", root.c_str(), port);
    std::fflush(stdout);
    server.listen_after_bind();
    if (stopper.joinable()) {
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    return 0;
}
