#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/fetch_rules.h"
// FetchJob and FetchUpdate, shared with the desktop's fetcher.
#include "platform/bundles/http_fetcher.h"

struct emscripten_fetch_t;

namespace gs {

// Downloads into files through the browser's fetch (emscripten's Fetch API),
// on the main thread: the browser calls back between frames, and the updates
// wait for takeUpdates() in the frame's input step, as the desktop's do. The
// check of a finished file runs there too. The same transfer rules, redirect
// rule and size cap apply, with the same messages; the page's origin and the
// browser decide which addresses it reaches.
class WebFetcher {
public:
    WebFetcher() = default;
    ~WebFetcher();  // cancels what still runs
    WebFetcher(const WebFetcher&) = delete;
    WebFetcher& operator=(const WebFetcher&) = delete;

    std::uint64_t start(FetchJob job);
    void cancel(std::uint64_t id);
    const std::vector<FetchUpdate>& takeUpdates();
    static bool allowedAddress(const std::string& url) { return fetchableAddress(url); }

private:
    using Clock = TransferWatch::Clock;
    struct Transfer {
        Transfer(WebFetcher& owner, std::uint64_t id, FetchJob job)
            : owner(owner), id(id), job(std::move(job)), watch(this->job.rules, Clock::now()) {}
        WebFetcher& owner;
        std::uint64_t id = 0;
        FetchJob job;
        TransferWatch watch;
        emscripten_fetch_t* fetch = nullptr;
        std::uint64_t received = 0;
        std::uint64_t total = 0;
        float postedProgress = -1.0f;
    };
    static void onProgress(emscripten_fetch_t* fetch);
    static void onDone(emscripten_fetch_t* fetch);
    void progressed(std::uint64_t id, emscripten_fetch_t* fetch);
    void done(std::uint64_t id, emscripten_fetch_t* fetch);
    void end(std::uint64_t id, const std::string& error);
    void post(const FetchUpdate& update);
    void watchTimeouts();

    std::map<std::uint64_t, Transfer> active_;
    std::vector<FetchUpdate> updates_;
    std::vector<FetchUpdate> taken_;
    std::uint64_t nextId_ = 1;
};

}  // namespace gs
