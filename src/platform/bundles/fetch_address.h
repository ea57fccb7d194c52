#pragma once
#include <string>

namespace gs {

// Whether an address is one the game downloads from: http or https, with no
// spaces or control characters. Every platform's fetcher asks this.
bool fetchableAddress(const std::string& url);

}  // namespace gs
