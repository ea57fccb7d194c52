// The real program in a window: how long it takes to show its first frame,
// and how much memory of its own it holds while a built-in player plays.
//
// ColdStart/<scene>: from the exec to the return of the first present (the
// "first frame presented" log line), each run with a fresh preference store,
// so the start scene asks its consent question as on a first run. The other
// counters are the medians of the moments the audio device was opened or
// given up and the first scene was loaded.
//
// ArcadeMemory: the heap and anonymous mappings (resident), without any
// file-backed mapping such as the graphics driver's libraries, after 20 s of
// the built-in player in the arcade.
//
// It uses the display in DISPLAY, or starts an Xvfb of its own when there is
// none, and runs the gapshot built with it, or the one GAPSHOT_PROGRAM names.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double millisecondsSince(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A program started with its stderr on a pipe, each line timed as it arrives.
class Child {
public:
    Child(const std::vector<std::string>& args, bool quietStdout) {
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
        if (quietStdout) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        started_ = Clock::now();
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        fd_ = pipeFds[0];
    }
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    struct Line {
        double ms;  // since the exec
        std::string text;
    };
    // Reads lines until one passes `wanted` (returned) or `seconds` pass (nullopt).
    std::optional<Line> waitUntil(const std::function<bool(const std::string&)>& wanted, double seconds) {
        const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        for (;;) {
            for (; next_ < lines_.size(); ++next_)
                if (wanted(lines_[next_].text)) return lines_[next_++];
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0 || !readSome(static_cast<int>(left))) return std::nullopt;
        }
    }
    std::optional<Line> waitFor(const std::string& text, double seconds) {
        return waitUntil([&text](const std::string& line) { return line.find(text) != std::string::npos; }, seconds);
    }
    // Keeps reading, so that the program never waits on a full pipe.
    void readFor(double seconds) {
        waitUntil([](const std::string&) { return false; }, seconds);
    }
    const std::vector<Line>& lines() const { return lines_; }
    std::optional<double> firstLineWith(const std::string& text) const {
        for (const Line& line : lines_)
            if (line.text.find(text) != std::string::npos) return line.ms;
        return std::nullopt;
    }

private:
    bool readSome(int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return true;  // timed out: the caller checks the clock
        char buffer[4096];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        const double now = millisecondsSince(started_);
        partial_.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1))
            lines_.push_back({now, partial_.substr(0, end)});
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    Clock::time_point started_;
    std::string partial_;
    std::vector<Line> lines_;
    size_t next_ = 0;
};

// The display to run on: DISPLAY, or an Xvfb started here for the whole run.
class Display {
public:
    static const char* ensure() {
        static Display display;
        return display.ok_ ? "" : "no display: set DISPLAY or install Xvfb";
    }

private:
    Display() {
        if (std::getenv("DISPLAY")) {
            ok_ = true;
            return;
        }
        server_ = std::make_unique<Child>(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "2", "-screen", "0", "900x1400x24",
                                                                   "-nolisten", "tcp"},
                                          true);
        // Xvfb writes the display number it took as a line of its own.
        const auto number = [](const std::string& line) { return !line.empty() && std::all_of(line.begin(), line.end(), ::isdigit); };
        if (const std::optional<Child::Line> line = server_->waitUntil(number, 10.0)) {
            setenv("DISPLAY", (":" + line->text).c_str(), 1);
            ok_ = true;
        }
    }
    std::unique_ptr<Child> server_;
    bool ok_ = false;
};

// A preference store of its own, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "gapshot-startup-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    std::string prefs() const { return (path_ / "prefs.db").string(); }

private:
    fs::path path_;
};

// The program built with this benchmark, or another build named by GAPSHOT_PROGRAM (to compare two).
std::vector<std::string> gameArgs(const std::string& scene, const std::string& prefs, std::vector<std::string> more = {}) {
    const char* other = std::getenv("GAPSHOT_PROGRAM");
    std::vector<std::string> args{other ? other : GAPSHOT_BINARY, "--scene", scene, "--prefs", prefs};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

void ColdStart(benchmark::State& state, const std::string& scene) {
    if (const char* problem = Display::ensure(); *problem) {
        state.SkipWithError(problem);
        return;
    }
    std::map<std::string, std::vector<double>> moments;
    for (auto _ : state) {
        ScratchFolder folder;
        Child game(gameArgs(scene, folder.prefs()), true);
        const std::optional<Child::Line> presented = game.waitFor("RENDER: first frame presented", 10.0);
        if (!presented) {
            state.SkipWithError("the program showed no frame within 10 s");
            return;
        }
        state.SetIterationTime(presented->ms / 1000.0);
        moments["first_frame_ms"].push_back(presented->ms);
        if (auto ms = game.firstLineWith("AUDIO:")) moments["audio_ms"].push_back(*ms);
        if (auto ms = game.firstLineWith("SCENE: loaded")) moments["scene_loaded_ms"].push_back(*ms);
    }
    for (const auto& [name, values] : moments) state.counters[name] = median(values);
    state.counters["fastest_ms"] = *std::min_element(moments["first_frame_ms"].begin(), moments["first_frame_ms"].end());
}
BENCHMARK_CAPTURE(ColdStart, scene0, std::string("0"))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(ColdStart, arcade, std::string("2"))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// Resident kilobytes of a process by kind of mapping.
struct Resident {
    double own = 0;   // heap and anonymous mappings
    double heap = 0;  // [heap] alone
    double files = 0; // file-backed: the program, its libraries, the driver's
};

Resident residentOf(pid_t pid) {
    Resident r;
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    std::string line, name;
    bool anonymous = false;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            // A mapping's header: address perms offset device inode [name]
            std::string perms, offset, device, inode;
            fields >> perms >> offset >> device >> inode;
            name.clear();
            std::getline(fields >> std::ws, name);
            anonymous = name.empty() || name == "[heap]" || name.starts_with("[anon");
        } else if (first == "Rss:") {
            double kb = 0;
            fields >> kb;
            if (anonymous) r.own += kb;
            if (name == "[heap]") r.heap += kb;
            if (!name.empty() && name.front() == '/') r.files += kb;
        }
    }
    return r;
}

void ArcadeMemory(benchmark::State& state) {
    if (const char* problem = Display::ensure(); *problem) {
        state.SkipWithError(problem);
        return;
    }
    Resident r;
    for (auto _ : state) {
        ScratchFolder folder;
        Child game(gameArgs("2", folder.prefs(), {"--autoplay"}), true);
        if (!game.waitFor("RENDER: first frame presented", 10.0)) {
            state.SkipWithError("the program showed no frame within 10 s");
            return;
        }
        game.readFor(20.0);
        r = residentOf(game.pid());
        state.SetIterationTime(20.0);
    }
    state.counters["own_MB"] = r.own / 1024.0;
    state.counters["heap_MB"] = r.heap / 1024.0;
    state.counters["file_backed_MB"] = r.files / 1024.0;
}
BENCHMARK(ArcadeMemory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
