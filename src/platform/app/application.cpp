#include "platform/app/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/screen.h"

extern char** environ;

namespace gs {

namespace {
bool allowedScheme(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (url.rfind(scheme, 0) == 0) return true;
    return false;
}
}  // namespace

float Application::screenDensity() const { return screen_.density; }

bool Application::openLink(const std::string& url) {
    if (!allowedScheme(url) || url.find_first_of("\r\n\t ") != std::string::npos) {
        log_.warning("APP: refused to open the link '{}'", url);
        return false;
    }
    links_.push_back(url);
    log_.info("APP: open link {}", url);
    if (settings_.headless) return true;
    // The opener gets the address as one argument; no shell ever sees it.
    std::string program = settings_.opener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        log_.warning("APP: could not start {} for {}", program, url);
        return false;
    }
    // The opener may stay until the browser it started closes; the game does not wait for it.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace gs
