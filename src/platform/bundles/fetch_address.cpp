/*
 * Decides by its text alone whether an address may be fetched; nothing is looked up or contacted.
 */
#include "platform/bundles/fetch_address.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace gs {

bool fetchableAddress(const std::string& url) {
    auto startsWith = [&](const char* scheme) {
        const size_t n = std::strlen(scheme);
        return url.size() > n && std::equal(scheme, scheme + n, url.begin(),
                                             [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
    return plain && (startsWith("http://") || startsWith("https://"));
}

}  // namespace gs
