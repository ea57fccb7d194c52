#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/bundles/fetch_address.h"
#include "platform/bundles/fetch_rules.h"

namespace gs {

struct FetchJob {
    std::string url;
    std::filesystem::path destination;  // written from scratch
    TransferRules rules;
    std::uint64_t maxBytes = 0;  // 0: no cap
    // Hosts besides the address's own that a redirect may lead to.
    std::vector<std::string> redirectHosts;
    // Runs on the worker after a complete transfer; returns a problem, or empty when the file is good.
    std::function<std::string(const std::filesystem::path&)> check;
};

// What the main thread learns about a fetch: progress, then once its end.
struct FetchUpdate {
    std::uint64_t id = 0;
    float progress = 0.0f;  // 0 to 1 while running (0 while the size is unknown)
    bool finished = false;
    std::string error;      // after the end: empty on success
};

// HTTP and HTTPS downloads into files on one worker thread (libcurl). The
// worker never touches game objects: it leaves updates that the main thread
// takes with takeUpdates(), one per fetch with news, in the frame's input step.
class HttpFetcher {
public:
    HttpFetcher();
    ~HttpFetcher();  // cancels what still runs and waits for the worker
    HttpFetcher(const HttpFetcher&) = delete;
    HttpFetcher& operator=(const HttpFetcher&) = delete;

    std::uint64_t start(FetchJob job);
    // Stops a fetch and removes its file; no further update comes for it.
    void cancel(std::uint64_t id);
    // Valid until the next call.
    const std::vector<FetchUpdate>& takeUpdates();

    // Whether the address is one this fetcher may download (http or https).
    static bool allowedAddress(const std::string& url) { return fetchableAddress(url); }

private:
    struct Transfer;
    // The worker's loop and its steps; only the worker calls them.
    void run();
    bool takeNews();  // false once stopping
    void begin(std::uint64_t id, FetchJob job);
    void dropCancelled();
    void collectFinished();
    void watchActive();
    void finish(Transfer& transfer, const std::string& problem);
    void abandon(Transfer& transfer);  // removes it and its file, telling nobody
    void drop(const Transfer& transfer);
    bool post(const FetchUpdate& update);  // false when the fetch was cancelled

    std::mutex mutex_;
    std::deque<std::pair<std::uint64_t, FetchJob>> queued_;
    std::vector<std::uint64_t> cancelled_;
    std::vector<FetchUpdate> updates_;    // the latest news of each fetch, at most one each
    std::vector<FetchUpdate> taken_;      // handed to the main thread, kept for its capacity
    std::atomic<bool> hasUpdates_{false};  // lets a frame without news skip the lock
    bool stopping_ = false;
    std::uint64_t nextId_ = 1;
    void* multi_ = nullptr;  // the curl multi handle, used by the worker; wakeups come from any thread
    // The worker's own: what it took from the queues this round, and the transfers running.
    std::deque<std::pair<std::uint64_t, FetchJob>> starting_;
    std::vector<std::uint64_t> cancelling_;
    std::vector<std::unique_ptr<Transfer>> active_;
    std::thread worker_;
};

}  // namespace gs
