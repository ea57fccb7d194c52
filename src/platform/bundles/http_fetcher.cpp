/*
 * Downloads files with libcurl's multi interface on one worker thread, started with the first job.
 * The caller's side and the worker meet only in the queued, cancelled and update lists under
 * mutex_, while the active transfers and their curl handles belong to the worker. Each round of
 * run() takes new jobs and cancellations, lets curl work, collects what finished, applies the time
 * rules and sleeps until there is news. A transfer ends through finish(), which checks the file
 * and reports, or through abandon(), which does so silently. Destruction stops and joins the
 * worker before the multi handle goes.
 */
#include "platform/bundles/http_fetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <memory>

namespace gs {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPollMilliseconds = 100;  // the longest the worker sleeps without news
constexpr size_t kFileBufferBytes = 1 << 20;
constexpr int kMostRedirects = 5;

// curl_global_init should run once per process and before other libcurl calls; the flag lets
// several fetchers be created.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// One download with its curl handle and output file, held by a unique_ptr in active_. Curl keeps
// raw pointers to it for the callbacks and the error buffer, so it must stay at one address until
// its handle is gone.
struct HttpFetcher::Transfer {
    std::uint64_t id = 0;
    FetchJob job;
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    std::uint64_t received = 0;
    bool tooBig = false;
    // The callbacks can only tell curl to stop, so they leave the reason in tooBig, writeErrno or
    // refusedRedirect for failure() to read.
    int writeErrno = 0;        // set when writing the file failed
    long status = 0;           // of the response whose headers are arriving
    std::string refusedRedirect;  // why a redirect was not followed
    TransferWatch watch;
    // This is the stdio buffer of `file`. The destructor's body closes the file before members are
    // destroyed, so the last flush still finds the buffer.
    std::unique_ptr<char[]> fileBuffer = std::make_unique<char[]>(kFileBufferBytes);
    float postedProgress = -1.0f;
    char curlError[CURL_ERROR_SIZE] = {};

    // The watch copies its rules from the member job, not from the moved-from parameter, so job
    // has to stay declared before watch.
    Transfer(std::uint64_t id, FetchJob j) : id(id), job(std::move(j)), watch(job.rules, Clock::now()) {}
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (file) std::fclose(file);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // This stops a body that outgrows the cap without having declared its length. Returning
        // fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR.
        if (t->job.maxBytes && t->received + bytes > t->job.maxBytes) {
            t->tooBig = true;
            return 0;
        }
        if (std::fwrite(data, 1, bytes, t->file) != bytes) {
            // Never left at 0, because failure() takes 0 to mean that the file was written without
            // trouble.
            t->writeErrno = errno ? errno : EIO;
            return 0;
        }
        t->received += bytes;
        t->watch.received(Clock::now(), t->received);
        return bytes;
    }
    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::string_view line(data, size * count);
        t->watch.heard(Clock::now());
        // Every response in a redirect chain starts with its own status line, so status always
        // belongs to the headers that follow: "HTTP/1.1 302 Found" gives 302.
        if (line.starts_with("HTTP/")) {
            const size_t space = line.find(' ');
            t->status = space == std::string_view::npos ? 0 : std::atol(std::string(line.substr(space + 1, 3)).c_str());
        } else if (t->status >= 300 && t->status < 400 && headerNamed(line, "location")) {
            // Checked before curl follows it; refusing ends the transfer.
            t->refusedRedirect = t->redirectProblemOf(line.substr(line.find(':') + 1));
            if (!t->refusedRedirect.empty()) return 0;
        }
        return size * count;
    }
    // Only the line is lowercased, so `name` must be given in lower case. The colon test keeps a
    // longer header name with the same beginning from matching.
    static bool headerNamed(std::string_view line, std::string_view name) {
        return line.size() > name.size() && line[name.size()] == ':' &&
               std::equal(name.begin(), name.end(), line.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    }
    // The target of a Location header, resolved against the address being fetched, checked.
    std::string redirectProblemOf(std::string_view location) const {
        std::string target(location);
        target.erase(0, target.find_first_not_of(" \t"));
        target.erase(target.find_last_not_of(" \t\r\n") + 1);
        char* current = nullptr;
        // After a first redirect this is the address of the current hop, so relative targets and
        // the https rule are judged against that hop, not the job's address. The text belongs to
        // the easy handle and is not freed here.
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current);
        CURLU* url = curl_url();
        char* resolved = nullptr;
        const bool ok = url && curl_url_set(url, CURLUPART_URL, current ? current : job.url.c_str(), 0) == CURLUE_OK &&
                        curl_url_set(url, CURLUPART_URL, target.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
                        curl_url_get(url, CURLUPART_URL, &resolved, 0) == CURLUE_OK;
        std::string problem = ok ? redirectProblem(current ? current : job.url, resolved, job.redirectHosts)
                                 : "it leads to '" + target + "', which is not an address";
        curl_free(resolved);
        curl_url_cleanup(url);
        return problem;
    }

    float progress() const {
        curl_off_t total = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Curl gives -1 while the length is unknown; progress then stays at 0 until the end.
        if (total <= 0) return 0.0f;
        // Below 1 until the file is checked: 1 means done.
        return std::min(0.99f, static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
    }

    // What a player's log can use for how libcurl ended the transfer.
    std::string failure(CURLcode code) const {
        const std::string tooLarge = "the pack is larger than the " + std::to_string(job.maxBytes) + " bytes allowed";
        const std::string after = " after " + std::to_string(received) + " bytes";
        switch (code) {
            case CURLE_OK:
                return {};
            case CURLE_HTTP_RETURNED_ERROR: {
                long answer = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer);
                return "the server answered HTTP " + std::to_string(answer);
            }
            // The only curl timeout set in begin() is the one for connecting; the other time
            // limits come from TransferWatch.
            case CURLE_OPERATION_TIMEDOUT:
                return "no connection within " + secondsText(job.rules.connectTimeoutSeconds);
            case CURLE_COULDNT_RESOLVE_HOST:
                return "the server's name is not known (" + std::string(curlError) + ")";
            case CURLE_COULDNT_CONNECT:
                return "the server refused the connection or cannot be reached";
            case CURLE_PARTIAL_FILE:
                return "the download was cut short" + after;
            case CURLE_RECV_ERROR:
            case CURLE_GOT_NOTHING:
            case CURLE_SEND_ERROR:
                return "the connection broke off" + after;
            case CURLE_OUT_OF_MEMORY:
                // libcurl's answer to a response header over its limit, too.
                return received == 0 ? "the server's response header is too large" : "out of memory" + after;
            case CURLE_TOO_MANY_REDIRECTS:
                return "the server redirected more than " + std::to_string(kMostRedirects) + " times";
            case CURLE_FILESIZE_EXCEEDED:
                return tooLarge;
            // Both callbacks end a transfer with this code, so the fields they left behind tell
            // the cases apart. If none is set, curl's own text is used below.
            case CURLE_WRITE_ERROR:
                if (tooBig) return tooLarge;
                if (!refusedRedirect.empty()) return "a redirect was not followed: " + refusedRedirect;
                if (writeErrno) return std::string("cannot write the download: ") + std::strerror(writeErrno);
                break;
            case CURLE_UNSUPPORTED_PROTOCOL:
                return "only http and https addresses are fetched";
            case CURLE_SSL_CONNECT_ERROR:
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CACERT_BADFILE:
                return "the secure connection failed (" + std::string(curlError) + ")";
            default:
                break;
        }
        // The error buffer has more detail but may be empty, in which case the general text for
        // the code stands in.
        return curlError[0] ? std::string(curlError) : std::string(curl_easy_strerror(code));
    }
};

HttpFetcher::HttpFetcher() {
    initCurlOnce();
    multi_ = curl_multi_init();
}

HttpFetcher::~HttpFetcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (worker_.joinable()) {
        // The worker may be asleep in curl_multi_poll; the wakeup lets it see stopping_ without
        // waiting out the poll.
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
        worker_.join();
    }
    // With the worker joined, the queue can be read without the lock. These jobs never began, and
    // the running ones were abandoned by the worker itself.
    for (auto& [id, job] : queued_) {
        std::error_code ignored;
        std::filesystem::remove(job.destination, ignored);
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::uint64_t HttpFetcher::start(FetchJob job) {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = nextId_++;
    queued_.emplace_back(id, std::move(job));
    // The new thread waits for mutex_ in takeNews(), so it first looks at the queue after this
    // call has let go of the lock.
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    // curl_multi_wakeup is the one multi function that may be called from another thread while the
    // worker uses the handle.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return id;
}

void HttpFetcher::cancel(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(updates_, [&](const FetchUpdate& u) { return u.id == id; });
    // A job still in the queue is unknown to the worker and can be dropped right here. For others
    // the id is left in cancelled_, because only the worker may touch a running transfer.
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

const std::vector<FetchUpdate>& HttpFetcher::takeUpdates() {
    taken_.clear();
    // The flag spares the caller the lock when there is no news. It is set and cleared under
    // mutex_, so an update posted between this test and the lock is simply taken along.
    if (!hasUpdates_.load(std::memory_order_acquire)) return taken_;
    std::lock_guard lock(mutex_);
    taken_.swap(updates_);
    hasUpdates_.store(false, std::memory_order_relaxed);
    return taken_;
}

// Returns false when the id has been cancelled. Since cancel() holds the same lock, an update is
// either refused here or erased there, and none slips through after a cancel.
bool HttpFetcher::post(const FetchUpdate& update) {
    std::lock_guard lock(mutex_);
    // A cancelled fetch says nothing more.
    if (std::find(cancelled_.begin(), cancelled_.end(), update.id) != cancelled_.end()) return false;
    auto it = std::find_if(updates_.begin(), updates_.end(), [&](const FetchUpdate& u) { return u.id == update.id; });
    if (it != updates_.end())
        *it = update;
    else
        updates_.push_back(update);
    hasUpdates_.store(true, std::memory_order_release);
    return true;
}

void HttpFetcher::run() {
    while (takeNews()) {
        for (auto& [id, job] : starting_) begin(id, std::move(job));
        starting_.clear();
        dropCancelled();
        int running = 0;
        curl_multi_perform(static_cast<CURLM*>(multi_), &running);
        // Finished transfers are collected before the time rules are applied, so a download that
        // completed in this round is not given up as late.
        collectFinished();
        watchActive();
        // Returns on socket activity, a wakeup or after 100 ms. The limit matters for a silent
        // server, which causes no event but must still be judged by watchActive().
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, kPollMilliseconds, nullptr);
    }
    while (!active_.empty()) abandon(*active_.back());
}

bool HttpFetcher::takeNews() {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    starting_.swap(queued_);
    // Copied, not moved: the ids stay in cancelled_ so that post() keeps refusing them until
    // dropCancelled() has dealt with the transfers.
    cancelling_ = cancelled_;
    return true;
}

void HttpFetcher::begin(std::uint64_t id, FetchJob job) {
    auto t = std::make_unique<Transfer>(id, std::move(job));
    t->easy = curl_easy_init();
    t->file = std::fopen(t->job.destination.c_str(), "wb");
    if (!t->file || !t->easy) {
        post({id, 0.0f, true, "cannot write the download to " + t->job.destination.string()});
        return;
    }
    // The buffer has to be set before the first write to the stream.
    std::setvbuf(t->file, t->fileBuffer.get(), _IOFBF, kFileBufferBytes);
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->job.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Every redirect's target is checked in onHeader before it is followed.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(kMostRedirects));
    // Answers of 400 and above end as CURLE_HTTP_RETURNED_ERROR, so an error page is not stored as
    // a pack.
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals, which do not go well with a program of several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, 512L * 1024L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t->job.rules.connectTimeoutSeconds * 1000.0));
    // Ends the transfer early when the declared length is over the cap; onBody counts what really
    // arrives.
    if (t->job.maxBytes) curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->job.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->curlError);
    // Lets collectFinished() get from curl's handle back to this Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    // Growth of the vector moves only the unique_ptr, so the addresses handed to curl above stay
    // valid.
    active_.push_back(std::move(t));
}

void HttpFetcher::dropCancelled() {
    if (cancelling_.empty()) return;
    for (const std::uint64_t id : cancelling_) {
        auto it = std::find_if(active_.begin(), active_.end(), [id](const auto& t) { return t->id == id; });
        if (it != active_.end()) abandon(**it);
    }
    // Handled: nothing of theirs is left to post.
    std::lock_guard lock(mutex_);
    // Only the ids of this round's copy are removed; one cancelled since takeNews() waits for the
    // next round.
    std::erase_if(cancelled_, [&](std::uint64_t id) {
        return std::find(cancelling_.begin(), cancelling_.end(), id) != cancelling_.end();
    });
}

void HttpFetcher::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
        // The result is turned into text before finish() runs, because removing the handle there
        // invalidates the message.
        finish(*t, t->failure(message->data.result));
    }
}

void HttpFetcher::watchActive() {
    const Clock::time_point now = Clock::now();
    for (size_t i = 0; i < active_.size();) {
        Transfer& t = *active_[i];
        curl_off_t declared = -1;
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
        if (declared > 0) t.watch.declared(static_cast<std::uint64_t>(declared));
        if (const std::string verdict = t.watch.verdict(now); !verdict.empty()) {
            finish(t, verdict);
            // finish() erased this entry and the next one moved into its place, so i stays as it
            // is and t is gone.
            continue;
        }
        const float progress = t.progress();
        if (progress != t.postedProgress) {
            t.postedProgress = progress;
            post({t.id, progress, false, {}});
        }
        ++i;
    }
}

// Ends a transfer with a report; an empty `problem` means curl succeeded, though closing or
// checking the file can still fail it. The reference is dead once this returns.
void HttpFetcher::finish(Transfer& t, const std::string& problem) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    std::string error = problem;
    // Up to 1 MiB may still sit in the buffer, so a full disk can show only at this close. An
    // earlier error is kept, as it is nearer to the cause.
    if (std::fclose(t.file) != 0 && error.empty()) error = std::string("cannot write the download: ") + std::strerror(errno);
    t.file = nullptr;
    // Runs after the close, so the check sees the whole file, and without mutex_, so a slow check
    // does not hold up the caller's thread.
    if (error.empty() && t.job.check) error = t.job.check(t.job.destination);
    // A file nobody will take (failed, or cancelled meanwhile) goes at once.
    if (!post({t.id, error.empty() ? 1.0f : std::max(0.0f, t.postedProgress), true, error}) || !error.empty()) {
        std::error_code ignored;
        std::filesystem::remove(t.job.destination, ignored);
    }
    drop(t);
}

// Ends a transfer without a check or an update, for a cancelled id or when the fetcher stops. The
// handle leaves the multi handle first, since drop() destroys the Transfer and cleans it up.
void HttpFetcher::abandon(Transfer& t) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    std::fclose(t.file);
    t.file = nullptr;
    std::error_code ignored;
    std::filesystem::remove(t.job.destination, ignored);
    drop(t);
}

// Destroys the Transfer by erasing its owner, found by address; neither `done` nor the caller's
// reference may be used afterwards.
void HttpFetcher::drop(const Transfer& done) {
    std::erase_if(active_, [&](const std::unique_ptr<Transfer>& t) { return t.get() == &done; });
}

}  // namespace gs
