#include "platform/app/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/app/engine.h"
#include "platform/app/screen.h"
#include "platform/core/log.h"

extern char** environ;

namespace gs::app {

namespace {
std::vector<std::string>& links() {
    static std::vector<std::string> l;
    return l;
}
bool allowedScheme(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (url.rfind(scheme, 0) == 0) return true;
    return false;
}
}  // namespace

void quit() {
    if (Engine* e = currentEngine()) e->requestQuit();
}

bool isDevelopment() { return currentEngine() && currentEngine()->options().development; }

std::string identifier() { return "com.gapshot.game"; }

float screenDensity() { return screen().density; }

void keepScreenAwake(bool) {}

bool openLink(const std::string& url) {
    if (!allowedScheme(url) || url.find_first_of("\r\n\t ") != std::string::npos) {
        log::warning("APP: refused to open the link '{}'", url);
        return false;
    }
    links().push_back(url);
    log::info("APP: open link {}", url);
    if (!currentEngine() || currentEngine()->options().headless) return true;
    // The opener gets the address as one argument; no shell ever sees it.
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
        log::warning("APP: could not start xdg-open for {}", url);
        return false;
    }
    return true;
}

const std::vector<std::string>& openedLinks() { return links(); }
void clearOpenedLinks() { links().clear(); }

}  // namespace gs::app
