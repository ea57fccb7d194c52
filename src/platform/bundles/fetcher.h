#pragma once
// The platform's downloader, chosen at build time: libcurl on a worker thread
// on the desktop, the browser's own fetch in a page (which has no threads).
// Both take the same jobs and report the same updates in the input step.
#ifdef __EMSCRIPTEN__
#include "platform/bundles/fetcher_web.h"
namespace gs {
using Fetcher = WebFetcher;
}
#else
#include "platform/bundles/http_fetcher.h"
namespace gs {
using Fetcher = HttpFetcher;
}
#endif
