#include <emscripten/emscripten.h>

#include "platform/app/link_launch.h"

// A new tab that cannot reach back into the game's page.
EM_JS(void, gs_open_window, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

namespace gs {

// With "noopener" the browser hands back no window even when it opened one
// (or blocked it as a pop-up), so there is nothing to check.
bool launchLink(const std::string& url, const std::string&, Log&) {
    gs_open_window(url.c_str());
    return true;
}

}  // namespace gs
