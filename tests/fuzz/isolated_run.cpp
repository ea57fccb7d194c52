/*
 * Plays cases in forked worker processes, so that a crash or a hang costs one worker and not the
 * run. Case numbers are dealt out to lanes, each with its own scratch folder and one worker at a
 * time. The worker writes a case's index to a pipe before playing it, so when the pipe closes or
 * falls silent the parent knows which case to blame. It then rebuilds that case from seed and
 * index, writes a reproducer, tries the case alone and starts a new worker behind it.
 */
#include "fuzz/isolated_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "fuzz/case_runner.h"
#include "fuzz/cases.h"

namespace gs::fuzz {

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint64_t kFinished = ~0ull;
using Announce = std::function<void(uint64_t index)>;

// A worker process: it says the index of each case before playing it, and
// kFinished once it is through.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    // The case announced last and not yet known to be over; empty before the first announcement
    // and after kFinished.
    std::optional<uint64_t> running;
    bool finished = false;
    uint64_t completed = 0;
    Clock::time_point lastNews = Clock::now();
};

// A case that eats memory fails its own worker (as bad_alloc, a crash with a
// reproducer) instead of the machine. AddressSanitizer reserves terabytes of
// address space and keeps its own limit (hard_rss_limit_mb).
#if defined(__SANITIZE_ADDRESS__)
#define GAPSHOT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAPSHOT_ASAN 1
#endif
#endif

void limitMemory() {
#if !defined(GAPSHOT_ASAN)
    // This is 4 GiB. The 4 is an rlim_t because the shift would overflow a 32-bit int.
    constexpr rlim_t kMostBytes = rlim_t{4} << 30;
    const rlimit limit{kMostBytes, kMostBytes};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

Worker spawn(const std::filesystem::path& stderrFile, const std::function<void(const Announce&)>& work) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        limitMemory();
        const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        const int out = fds[1];
        // Eight bytes are below the size up to which a pipe write is atomic, so the parent reads
        // whole indices.
        const Announce announce = [out](uint64_t index) {
            [[maybe_unused]] const ssize_t n = write(out, &index, sizeof index);
        };
        work(announce);
        announce(kFinished);
        std::fflush(nullptr);
        _exit(0);  // no exit handlers of the parent (the test framework's) in the worker
    }
    // With this end left open here, the read would never report the end of the pipe after the
    // worker dies.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return {};
    }
    Worker w;
    w.pid = pid;
    w.fd = fds[0];
    return w;
}

// Takes in what the worker said; false once it has closed its end (it ended).
bool readNews(Worker& w) {
    uint64_t news[128];
    const ssize_t n = read(w.fd, news, sizeof news);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) return false;
    for (ssize_t i = 0; i < n / static_cast<ssize_t>(sizeof(uint64_t)); ++i) {
        // A new message means that the case before it returned. The messages 4, 6, kFinished make
        // 4 running, then 6 with one completed, then none with two completed.
        if (w.running) ++w.completed;
        if (news[i] == kFinished) {
            w.finished = true;
            w.running.reset();
        } else {
            w.running = news[i];
        }
    }
    w.lastNews = Clock::now();
    return true;
}

void reap(Worker& w, bool kill) {
    if (kill) ::kill(w.pid, SIGKILL);
    int status = 0;
    waitpid(w.pid, &status, 0);
    close(w.fd);
    w.fd = -1;
}

// Waits for news from one worker at most `ms`; the worker's end when it has gone or hung.
std::optional<Outcome> watch(Worker& w, int ms, double hangSeconds) {
    pollfd p{w.fd, POLLIN, 0};
    // A closed pipe also wakes poll, and the read then gives 0. News is taken in before the clock
    // is checked, so an announcement already waiting in the pipe restarts the clock first.
    if (poll(&p, 1, ms) > 0 && !readNews(w)) {
        reap(w, false);
        return w.finished ? Outcome::Returned : Outcome::Crashed;
    }
    if (std::chrono::duration<double>(Clock::now() - w.lastNews).count() > hangSeconds) {
        reap(w, true);
        return Outcome::Hung;
    }
    return std::nullopt;
}

std::filesystem::path makeScratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gapshot-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + pattern);
    return pattern;
}

// The cases of one worker lane: first + lane, first + lane + jobs, ...
struct Lane {
    std::filesystem::path scratch;
    std::vector<uint64_t> indices;
    size_t next = 0;        // where the next worker starts
    size_t workerFirst = 0;  // where the running worker started
    Worker worker;
    bool done = false;
};

}  // namespace

Outcome runAlone(const Corpus& corpus, const FuzzCase& c, double hangSeconds, const std::filesystem::path& stderrFile) {
    const std::filesystem::path scratch = makeScratch();
    Worker w = spawn(stderrFile, [&](const Announce& announce) {
        CaseRunner runner(corpus, scratch);
        // Any index but kFinished would do. Sent after the runner has copied the assets, it
        // restarts the hang clock for the case itself.
        announce(0);
        runner.run(c);
    });
    std::optional<Outcome> end;
    while (!end) end = watch(w, 200, hangSeconds);
    std::filesystem::remove_all(scratch);
    return *end;
}

RunSummary runIsolated(const Corpus& corpus, const RunOptions& options) {
    RunSummary summary;
    const int jobs = std::max(1, options.jobs);
    std::vector<Lane> lanes(static_cast<size_t>(jobs));
    // With 7 cases, 3 jobs and first at 0, lane 0 gets 0, 3, 6, lane 1 gets 1, 4 and lane 2 gets
    // 2, 5. The fixed step is what lets EarlierCases describe a worker's history by a start, a
    // step and a count.
    for (uint64_t i = 0; i < options.count; ++i) lanes[i % static_cast<uint64_t>(jobs)].indices.push_back(options.first + i);
    auto start = [&](Lane& lane) {
        lane.workerFirst = lane.next;
        lane.worker = spawn(lane.scratch / "stderr.txt", [&](const Announce& announce) {
            CaseRunner runner(corpus, lane.scratch);
            for (size_t k = lane.next; k < lane.indices.size(); ++k) {
                announce(lane.indices[k]);
                runner.run(makeCase(corpus, options.seed, lane.indices[k], options.target));
            }
        });
        if (lane.worker.pid < 0) {
            summary.failure = "cannot start a worker process";
            lane.done = true;
        }
    };
    for (Lane& lane : lanes) {
        lane.scratch = makeScratch();
        lane.done = lane.indices.empty();
        if (!lane.done) start(lane);
    }

    uint64_t settled = 0;  // cases of workers that have ended
    auto anyRunning = [&] {
        for (const Lane& l : lanes)
            if (!l.done) return true;
        return false;
    };
    while (anyRunning()) {
        uint64_t done = settled;
        for (Lane& lane : lanes) {
            if (lane.done) continue;
            // The wait shrinks with the number of lanes: 4 jobs wait up to 26 ms each, so a pass
            // without failures takes about a tenth of a second at most.
            const std::optional<Outcome> end = watch(lane.worker, 100 / jobs + 1, options.hangSeconds);
            done += lane.worker.completed;
            if (!end) continue;
            settled += lane.worker.completed;
            if (*end == Outcome::Returned) {
                lane.done = true;
                continue;
            }
            // Nothing was announced, so there is no case to report; the lane stops with its
            // remaining cases unplayed instead of starting workers over and over.
            if (!lane.worker.running) {
                summary.failure = "a worker ended before its first case (see " + (lane.scratch / "stderr.txt").string() + ")";
                lane.done = true;
                continue;
            }
            const uint64_t index = *lane.worker.running;
            const FuzzCase c = makeCase(corpus, options.seed, index, options.target);
            Finding f;
            f.hang = *end == Outcome::Hung;
            f.index = index;
            f.mutations = c.mutations;
            f.folder = options.findings / ((f.hang ? "hang-s" : "crash-s") + std::to_string(options.seed) + "-c" + std::to_string(index));
            while (lane.next < lane.indices.size() && lane.indices[lane.next] != index) ++lane.next;
            // If a lane of 1, 5, 9, 13 had its worker start at 1 and fail at 13, this is first 1,
            // step 4 and count 3.
            const EarlierCases earlier{lane.indices[lane.workerFirst], static_cast<uint64_t>(jobs), lane.next - lane.workerFirst,
                                       options.target};
            // Has to come before the lane's next start, which empties stderr.txt.
            writeReproducer(f.folder, c, options.seed, index, earlier, lane.scratch / "stderr.txt");
            f.alone = runAlone(corpus, c, options.hangSeconds, f.folder / "alone-stderr.txt") != Outcome::Returned;
            summary.findings.push_back(f);
            // The next worker starts behind the failed case, so one bad case does not stop the
            // lane.
            ++lane.next;
            lane.done = lane.next >= lane.indices.size();
            if (!lane.done) start(lane);
        }
        if (options.progress) options.progress(done);
    }
    for (Lane& lane : lanes) std::filesystem::remove_all(lane.scratch);
    // Cases that crashed or hung are not in this count.
    summary.cases = settled;
    return summary;
}

}  // namespace gs::fuzz
