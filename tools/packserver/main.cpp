// packserver: serves the built content packs over HTTP on 127.0.0.1, so the
// downloads scene works without a server elsewhere. ./play starts it for the
// session. It listens where the "bundles" "server" setting points, when that
// is this machine, and serves the files of one folder, nothing else.
#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>
#include <thread>

#include "platform/bundles/bundle_settings.h"
#include "platform/data/scene_loader.h"

namespace {

// The port of an address on this machine ("http://127.0.0.1:8765/"), or 0 for another machine's.
int localPort(const std::string& address) {
    static const std::regex local(R"(http://(127\.0\.0\.1|localhost)(:(\d+))?(/.*)?)", std::regex::icase);
    std::smatch match;
    if (!std::regex_match(address, match, local)) return 0;
    return match[3].matched ? std::stoi(match[3].str()) : 80;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"packserver: serves the built content packs on 127.0.0.1"};
    std::string settingsFile = "assets/settings.json";
    std::string root = "build/packs";
    int port = 0;
    cli.add_option("--settings", settingsFile, "the game's settings, whose \"bundles\" \"server\" gives the port");
    cli.add_option("--root", root, "the folder of built packs")->check(CLI::ExistingDirectory);
    cli.add_option("--port", port, "listen on this port instead");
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

    // Stops with the session that started it, even when that one is killed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    httplib::Server server;
    if (!server.set_mount_point("/", root)) {
        std::fprintf(stderr, "packserver: cannot serve %s\n", root.c_str());
        return 1;
    }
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
