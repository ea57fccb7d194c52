/*
 * Runs downloads through the browser's asynchronous fetch, with the transfers kept in active_ by
 * id. Browser callbacks find their Transfer through userData and pass its id on to progressed() or
 * done(); takeUpdates() also checks the time rules, since a silent server causes no callback.
 * Failures and finished transfers go through end(), which posts the last update and erases the
 * transfer. The body stays in memory until done() writes it to the destination file.
 */
#include "platform/bundles/fetcher_web.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

// Emscripten 3.1.6 forgets an XHR on emscripten_fetch_close() without
// stopping it, and its answer would then be written into the freed fetch:
// stop it first.
EM_JS(void, gs_abort_fetch_xhr, (unsigned int id), {
    var xhr = Fetch.xhrs[id - 1];
    if (xhr) xhr.abort();
});
// Where the browser's redirects led.
EM_JS(char*, gs_fetch_final_address, (unsigned int id), {
    var xhr = Fetch.xhrs[id - 1];
    var address = xhr && xhr.responseURL ? xhr.responseURL : "";
    var size = lengthBytesUTF8(address) + 1;
    var text = _malloc(size);
    stringToUTF8(address, text, size);
    return text;
});

namespace gs {

namespace {

void closeFetch(emscripten_fetch_t* fetch) {
    if (!fetch) return;
    gs_abort_fetch_xhr(fetch->id);
    fetch->__attributes.onerror = nullptr;  // a close in flight would report itself as an error
    emscripten_fetch_close(fetch);
}

std::string finalAddress(emscripten_fetch_t* fetch) {
    // The script side allocated this text with _malloc, so it is freed here once copied.
    char* text = gs_fetch_final_address(fetch->id);
    std::string address = text;
    std::free(text);
    return address;
}

std::string tooLarge(const FetchJob& job) { return "the pack is larger than the " + std::to_string(job.maxBytes) + " bytes allowed"; }

}  // namespace

WebFetcher::~WebFetcher() {
    for (auto& [id, t] : active_) {
        closeFetch(t.fetch);
        std::error_code ignored;
        std::filesystem::remove(t.job.destination, ignored);
    }
}

std::uint64_t WebFetcher::start(FetchJob job) {
    const std::uint64_t id = nextId_++;
    // The Transfer is built in place in the map, and its address goes to the browser as userData
    // below. A container that moves its elements would leave that pointer dangling.
    Transfer& t = active_.try_emplace(id, *this, id, std::move(job)).first->second;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.userData = &t;  // the map's entries stay where they are
    attr.onsuccess = &WebFetcher::onDone;
    attr.onerror = &WebFetcher::onDone;
    attr.onprogress = &WebFetcher::onProgress;
    attr.onreadystatechange = &WebFetcher::onProgress;
    t.fetch = emscripten_fetch(&attr, t.job.url.c_str());
    // Even a fetch that never began is reported through an update, so the caller handles this
    // failure like the others.
    if (!t.fetch) end(id, "the browser refused to fetch " + t.job.url);
    return id;
}

void WebFetcher::cancel(std::uint64_t id) {
    // Updates not yet taken go as well, so the caller hears nothing more of this id.
    std::erase_if(updates_, [&](const FetchUpdate& u) { return u.id == id; });
    auto it = active_.find(id);
    if (it == active_.end()) return;
    closeFetch(it->second.fetch);
    std::error_code ignored;
    std::filesystem::remove(it->second.job.destination, ignored);
    active_.erase(it);
}

const std::vector<FetchUpdate>& WebFetcher::takeUpdates() {
    // Running this first puts transfers that have just expired into the batch returned now. The
    // returned reference holds good until the next call, which clears the same vector.
    watchTimeouts();
    taken_.clear();
    taken_.swap(updates_);
    return taken_;
}

// A transfer's fetch is stopped before the transfer goes, so the browser
// calls back only for transfers that are still there.
void WebFetcher::onProgress(emscripten_fetch_t* fetch) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    t->owner.progressed(t->id, fetch);
}

void WebFetcher::onDone(emscripten_fetch_t* fetch) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    t->owner.done(t->id, fetch);
}

void WebFetcher::progressed(std::uint64_t id, emscripten_fetch_t* fetch) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    Transfer& t = it->second;
    const Clock::time_point now = Clock::now();
    t.received = std::max<std::uint64_t>(t.received, fetch->dataOffset + fetch->numBytes);
    t.total = fetch->totalBytes;
    t.watch.heard(now);
    t.watch.received(now, t.received);
    if (t.total) t.watch.declared(t.total);
    // A maxBytes of 0 means no cap. The declared total is tested too, so a pack that is too large
    // ends before its body has arrived.
    if (t.job.maxBytes && (t.received > t.job.maxBytes || t.total > t.job.maxBytes)) {
        end(id, tooLarge(t.job));
        // end() has erased the transfer, so t must not be touched after it.
        return;
    }
    // Below 1 until the file is checked: 1 means done.
    const float progress = t.total ? std::min(0.99f, static_cast<float>(static_cast<double>(t.received) / t.total)) : 0.0f;
    // postedProgress starts at -1, so the first callback posts even a progress of 0.
    if (progress != t.postedProgress) {
        t.postedProgress = progress;
        post({id, progress, false, {}});
    }
}

void WebFetcher::done(std::uint64_t id, emscripten_fetch_t* fetch) {
    auto it = active_.find(id);
    if (it == active_.end()) {
        emscripten_fetch_close(fetch);
        return;
    }
    Transfer& t = it->second;
    // With this pointer cleared, end() does not close the same fetch a second time.
    t.fetch = nullptr;  // closed below, whatever the outcome
    std::string error;
    // The final address has to be read before the fetch is closed, as closing forgets the request
    // it comes from. The browser has already followed the redirect by now, so a refused one means
    // the body is discarded, not that it was never requested.
    const std::string redirect = redirectProblem(t.job.url, finalAddress(fetch), t.job.redirectHosts);
    if (fetch->status >= 200 && fetch->status < 300) {
        if (!redirect.empty()) {
            error = "a redirect was not followed: " + redirect;
        } else if (t.job.maxBytes && fetch->numBytes > t.job.maxBytes) {
            error = tooLarge(t.job);
        } else {
            std::ofstream out(t.job.destination, std::ios::binary | std::ios::trunc);
            out.write(fetch->data, static_cast<std::streamsize>(fetch->numBytes));
            // Closing flushes the stream, so the test below also catches a write that fails only
            // at the end.
            out.close();
            if (!out) error = "cannot write the download to " + t.job.destination.string();
        }
    } else if (fetch->status > 0) {
        error = "the server answered HTTP " + std::to_string(fetch->status);
    } else if (t.received > 0) {
        error = "the connection broke off after " + std::to_string(t.received) + " bytes";
    } else {
        error = "the server refused the connection or cannot be reached";
    }
    emscripten_fetch_close(fetch);
    // The check gets the path of a file that is completely written, and the fetch's copy in memory
    // has been released by then.
    if (error.empty() && t.job.check) error = t.job.check(t.job.destination);
    end(id, error);
}

void WebFetcher::watchTimeouts() {
    const Clock::time_point now = Clock::now();
    // The expired ids are collected first because end() erases from active_, which would
    // invalidate the loop's iterator.
    std::vector<std::pair<std::uint64_t, std::string>> expired;
    for (auto& [id, t] : active_)
        if (std::string verdict = t.watch.verdict(now); !verdict.empty()) expired.emplace_back(id, std::move(verdict));
    for (const auto& [id, error] : expired) end(id, error);
}

void WebFetcher::end(std::uint64_t id, const std::string& error) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    Transfer& t = it->second;
    closeFetch(t.fetch);
    if (!error.empty()) {
        std::error_code ignored;
        std::filesystem::remove(t.job.destination, ignored);
    }
    // A failed transfer keeps its last posted progress; the max turns the initial -1 into 0.
    post({id, error.empty() ? 1.0f : std::max(0.0f, t.postedProgress), true, error});
    active_.erase(it);
}

void WebFetcher::post(const FetchUpdate& update) {
    // At most one update per id waits here, so the final one replaces a progress update that was
    // not taken yet.
    auto it = std::find_if(updates_.begin(), updates_.end(), [&](const FetchUpdate& u) { return u.id == update.id; });
    if (it != updates_.end())
        *it = update;
    else
        updates_.push_back(update);
}

}  // namespace gs
