/*
 * Downloads files over http and https on one worker thread, which drives all transfers through a
 * single curl multi handle. start() queues a job, the worker writes it to disk and runs the job's
 * check, and takeUpdates() hands progress and results back to the caller. The queue, the cancelled
 * ids and the updates are shared under mutex_, while the running transfers belong to the worker
 * alone. Callers reach a sleeping worker through curl_multi_wakeup(). The destructor stops and
 * joins the worker before the multi handle is freed.
 */
#include "platform/bundles/http_fetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <memory>

namespace gs {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPollMilliseconds = 100;  // the longest the worker sleeps without news
constexpr size_t kFileBufferBytes = 1 << 20;

// curl's global setup has to be done before other curl calls; call_once makes fetchers created at
// the same time wait for it.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", s);
    return text;
}

}  // namespace

// One running download, touched only by the worker. curl keeps raw pointers to it and to its error
// buffer, so it lives on the heap and must not move while its handle is in use.
struct HttpFetcher::Transfer {
    std::uint64_t id = 0;
    FetchJob job;
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    std::uint64_t received = 0;
    bool tooBig = false;
    int writeErrno = 0;  // set when writing the file failed
    // Handed to setvbuf(), so it must outlast the open file; the destructor closes the file before
    // the members are freed.
    std::unique_ptr<char[]> fileBuffer = std::make_unique<char[]>(kFileBufferBytes);
    Clock::time_point silentSince = Clock::now();
    Clock::duration allowedSilence{};
    // Below any real progress, so that even a first value of 0 counts as a change and is posted.
    float postedProgress = -1.0f;
    char curlError[CURL_ERROR_SIZE] = {};

    // The easy handle must have left the multi handle by now. Whoever closes the file earlier sets
    // it to null, so it is not closed twice.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (file) std::fclose(file);
    }

    // Restarts the silence clock and sets the allowance back to the stall time alone. With the
    // default settings a transfer has 10 + 15 = 25 seconds until its first sign of life, then 15
    // after each one.
    void heard() {
        silentSince = Clock::now();
        allowedSilence = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(job.stallTimeoutSeconds));
    }

    // Returning fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR;
    // tooBig and writeErrno tell failure() why. The limit is tested before writing: with 100
    // allowed and 90 received, a block of 16 is refused whole. A maxBytes of 0 means no limit.
    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        t->heard();
        if (t->job.maxBytes && t->received + bytes > t->job.maxBytes) {
            t->tooBig = true;
            return 0;
        }
        if (std::fwrite(data, 1, bytes, t->file) != bytes) {
            // EIO stands in when errno is 0, because failure() takes a zero writeErrno to mean
            // that writing did not fail.
            t->writeErrno = errno ? errno : EIO;
            return 0;
        }
        t->received += bytes;
        return bytes;
    }
    static size_t onHeader(char*, size_t size, size_t count, void* self) {
        static_cast<Transfer*>(self)->heard();
        return size * count;
    }

    float progress() const {
        curl_off_t total = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Without an announced length progress stays at 0. Otherwise 50 of 200 bytes give 0.25,
        // and all 200 give 0.99.
        if (total <= 0) return 0.0f;
        // Below 1 until the file is checked: 1 means done.
        return std::min(0.99f, static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
    }

    std::string failure(CURLcode code) const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        switch (code) {
            case CURLE_OK:
                return {};
            case CURLE_HTTP_RETURNED_ERROR:
                return "the server answered HTTP " + std::to_string(status);
            case CURLE_OPERATION_TIMEDOUT:
                // The connection time is the only time limit given to curl; a stalled transfer is
                // ended by run() with a message of its own.
                return "no connection within " + seconds(job.connectTimeoutSeconds);
            case CURLE_PARTIAL_FILE:
                return "the download was cut short after " + std::to_string(received) + " bytes";
            case CURLE_RECV_ERROR:
            case CURLE_GOT_NOTHING:
                return "the connection broke off after " + std::to_string(received) + " bytes";
            case CURLE_FILESIZE_EXCEEDED:
                return "the pack is larger than the " + std::to_string(job.maxBytes) + " bytes allowed";
            case CURLE_WRITE_ERROR:
                // Reached when the size was not announced beforehand, so that only onBody() could
                // notice the excess.
                if (tooBig) return "the pack is larger than the " + std::to_string(job.maxBytes) + " bytes allowed";
                if (writeErrno) return std::string("cannot write the download: ") + std::strerror(writeErrno);
                break;
            case CURLE_UNSUPPORTED_PROTOCOL:
                return "only http and https addresses are fetched";
            default:
                break;
        }
        return curlError[0] ? std::string(curlError) : std::string(curl_easy_strerror(code));
    }
};

// The multi handle is made here and not on the worker, since start() wakes it and the destructor
// frees it. The thread itself waits for the first job.
HttpFetcher::HttpFetcher() {
    initCurlOnce();
    multi_ = curl_multi_init();
}

// Waits for the worker, including a check it is in the middle of. After the join nobody else
// touches queued_, so the jobs never begun are cleared without the lock.
HttpFetcher::~HttpFetcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (worker_.joinable()) {
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
        worker_.join();
    }
    for (auto& [id, job] : queued_) {
        std::error_code ignored;
        std::filesystem::remove(job.destination, ignored);
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpFetcher::allowedAddress(const std::string& url) {
    auto startsWith = [&](const char* scheme) {
        const size_t n = std::strlen(scheme);
        return url.size() > n && std::equal(scheme, scheme + n, url.begin(),
                                             [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
    return plain && (startsWith("http://") || startsWith("https://"));
}

std::uint64_t HttpFetcher::start(FetchJob job) {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = nextId_++;
    queued_.emplace_back(id, std::move(job));
    // The new thread's first step is to take mutex_, so it sees the queued job once this call lets
    // go.
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return id;
}

// Updates not yet taken are dropped, so the caller hears no more of this id. A queued job ends
// here; otherwise the id is left for the worker, which forgets it if the transfer is already over.
void HttpFetcher::cancel(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(updates_, [&](const FetchUpdate& u) { return u.id == id; });
    auto queued = std::find_if(queued_.begin(), queued_.end(), [&](const auto& q) { return q.first == id; });
    if (queued != queued_.end()) {
        std::error_code ignored;
        std::filesystem::remove(queued->second.destination, ignored);
        queued_.erase(queued);
        return;
    }
    cancelled_.push_back(id);
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

// The result is valid until the next call, which reuses the vector. The atomic flag spares the
// lock on the many calls that find nothing new.
const std::vector<FetchUpdate>& HttpFetcher::takeUpdates() {
    taken_.clear();
    if (!hasUpdates_.load(std::memory_order_acquire)) return taken_;
    std::lock_guard lock(mutex_);
    taken_.swap(updates_);
    hasUpdates_.store(false, std::memory_order_relaxed);
    return taken_;
}

bool HttpFetcher::post(const FetchUpdate& update) {
    std::lock_guard lock(mutex_);
    // A cancelled fetch says nothing more.
    if (std::find(cancelled_.begin(), cancelled_.end(), update.id) != cancelled_.end()) return false;
    // At most one update per fetch waits: a newer one replaces it, so the final result also
    // overwrites progress nobody has read.
    auto it = std::find_if(updates_.begin(), updates_.end(), [&](const FetchUpdate& u) { return u.id == update.id; });
    if (it != updates_.end())
        *it = update;
    else
        updates_.push_back(update);
    hasUpdates_.store(true, std::memory_order_release);
    return true;
}

void HttpFetcher::run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> active;

    auto finish = [&](Transfer& t, const std::string& problem) {
        curl_multi_remove_handle(multi, t.easy);
        std::string error = problem;
        // Closing writes out what is still buffered, so a full disk may show only here. It must
        // also come before the check, which reads the file from disk.
        if (std::fclose(t.file) != 0 && error.empty()) error = std::string("cannot write the download: ") + std::strerror(errno);
        t.file = nullptr;
        if (error.empty() && t.job.check) error = t.job.check(t.job.destination);
        // A file nobody will take (failed, or cancelled meanwhile) goes at once.
        if (!post({t.id, error.empty() ? 1.0f : std::max(0.0f, t.postedProgress), true, error}) || !error.empty()) {
            std::error_code ignored;
            std::filesystem::remove(t.job.destination, ignored);
        }
    };
    auto begin = [&](std::uint64_t id, FetchJob job) {
        auto t = std::make_unique<Transfer>();
        t->id = id;
        t->job = std::move(job);
        t->easy = curl_easy_init();
        t->file = std::fopen(t->job.destination.c_str(), "wb");
        if (!t->file || !t->easy) {
            post({id, 0.0f, true, "cannot write the download to " + t->job.destination.string()});
            return;
        }
        // Has to come before the first write to the file.
        std::setvbuf(t->file, t->fileBuffer.get(), _IOFBF, kFileBufferBytes);
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, t->job.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed, so the target's scheme is limited as well; otherwise a server
        // could send the fetch to another protocol.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Makes curl fail on HTTP answers of 400 and above, so an error page is not saved as a
        // pack.
        curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_BUFFERSIZE, 512L * 1024L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t->job.connectTimeoutSeconds * 1000.0));
        // Refuses an announced size at once; onBody() counts the bytes for servers that announce
        // none.
        if (t->job.maxBytes) curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->job.maxBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->curlError);
        // The way back from a curl message to its Transfer in the loop below.
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        // The first answer may take the connection time as well.
        t->heard();
        t->allowedSilence += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(t->job.connectTimeoutSeconds));
        curl_multi_add_handle(multi, e);
        active.push_back(std::move(t));
    };
    // Destroys the transfer, so pointers and references to it are dead afterwards.
    auto drop = [&](Transfer* done) {
        std::erase_if(active, [&](const std::unique_ptr<Transfer>& t) { return t.get() == done; });
    };

    for (;;) {
        std::deque<std::pair<std::uint64_t, FetchJob>> starting;
        std::vector<std::uint64_t> cancelling;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Taken out under the lock but begun after it is released, because begin() opens files
            // and may call post(), which locks mutex_ itself.
            starting.swap(queued_);
            cancelling = cancelled_;
        }
        for (auto& [id, job] : starting) begin(id, std::move(job));
        for (const std::uint64_t id : cancelling)
            for (auto& t : active)
                if (t->id == id) {
                    curl_multi_remove_handle(multi, t->easy);
                    std::fclose(t->file);
                    t->file = nullptr;
                    std::error_code ignored;
                    std::filesystem::remove(t->job.destination, ignored);
                    // Removes an element from the list being walked, so the break must follow
                    // directly.
                    drop(t.get());
                    break;
                }
        if (!cancelling.empty()) {
            // Handled: nothing of theirs is left to post.
            std::lock_guard lock(mutex_);
            // Only the ids copied above are erased; one added by cancel() since then waits for the
            // next round.
            std::erase_if(cancelled_, [&](std::uint64_t id) {
                return std::find(cancelling.begin(), cancelling.end(), id) != cancelling.end();
            });
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            // Read before finish(), which removes the handle from the multi handle and thereby
            // invalidates the message.
            const CURLcode code = message->data.result;
            finish(*t, t->failure(code));
            drop(t);
        }
        const Clock::time_point now = Clock::now();
        for (size_t i = 0; i < active.size();) {
            Transfer& t = *active[i];
            if (now - t.silentSince > t.allowedSilence) {
                finish(t, "the server sent nothing for " + seconds(t.job.stallTimeoutSeconds));
                // The next transfer moves into slot i, so the index stays put.
                drop(&t);
                continue;
            }
            const float progress = t.progress();
            if (progress != t.postedProgress) {
                t.postedProgress = progress;
                post({t.id, progress, false, {}});
            }
            ++i;
        }
        // Sleeps until there is network activity or a wakeup. The time limit keeps the silence
        // check above running when a server sends nothing at all.
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // Stopping: unfinished files are deleted and no update is posted for them.
    for (auto& t : active) {
        curl_multi_remove_handle(multi, t->easy);
        std::fclose(t->file);
        t->file = nullptr;
        std::error_code ignored;
        std::filesystem::remove(t->job.destination, ignored);
    }
}

}  // namespace gs
