/*
 * Checks a link against three schemes and for whitespace, records and logs it, then launches it
 * unless the run is headless.
 */
#include "platform/app/application.h"

#include "platform/app/link_launch.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"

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
    return launchLink(url, settings_.opener, log_);
}

}  // namespace gs
