#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/app/link_launch.h"
#include "platform/core/log.h"

extern char** environ;

namespace gs {

bool launchLink(const std::string& url, const std::string& opener, Log& log) {
    // The opener gets the address as one argument; no shell ever sees it.
    std::string program = opener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        log.warning("APP: could not start {} for {}", program, url);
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
