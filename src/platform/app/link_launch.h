#pragma once
#include <string>

namespace gs {

class Log;

// Hands a link the application has allowed to the platform: the desktop's
// opener program (`opener`), or a new tab of the browser the game runs in.
// False (logged) when that could not start.
bool launchLink(const std::string& url, const std::string& opener, Log& log);

}  // namespace gs
