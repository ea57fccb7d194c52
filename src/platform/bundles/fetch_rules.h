#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace gs {

// How long and how slowly a download may go before it is given up. The rules
// are kept here, away from the HTTP library, so that every platform's fetcher
// gives up on the same downloads with the same messages.
struct TransferRules {
    double connectTimeoutSeconds = 10.0;
    double stallTimeoutSeconds = 15.0;  // nothing received for this long
    // Fewer than minBytesPerSecond on average over a window of lowSpeedSeconds
    // in which something arrived: a download that trickles a byte at a time
    // never stalls, but ends here.
    double minBytesPerSecond = 1024.0;
    double lowSpeedSeconds = 20.0;
    // The whole download may take deadlineSeconds, plus a second for every
    // deadlineBytesPerSecond of its size (as the server declares it, or as received).
    double deadlineSeconds = 60.0;
    double deadlineBytesPerSecond = 16.0 * 1024.0;
};

// Watches one transfer against its rules; the fetcher feeds it what it sees
// and asks for a verdict as often as it likes.
class TransferWatch {
public:
    using Clock = std::chrono::steady_clock;
    TransferWatch(const TransferRules& rules, Clock::time_point start);

    void heard(Clock::time_point now);  // any byte from the server, headers too
    void received(Clock::time_point now, std::uint64_t totalBytes);
    void declared(std::uint64_t totalBytes) { declared_ = totalBytes; }
    // Why the transfer must end now, or empty while it may go on.
    std::string verdict(Clock::time_point now);

private:
    double secondsSince(Clock::time_point then, Clock::time_point now) const;
    TransferRules rules_;
    Clock::time_point start_, lastHeard_, windowStart_;
    bool answered_ = false;
    std::uint64_t received_ = 0, windowBytes_ = 0, declared_ = 0;
};

// "10 s", "0.3 s".
std::string secondsText(double seconds);

// Why a redirect from `from` to `to` is not followed, or empty when it is:
// only to the same host (http may become https, never the other way), or to
// a host that `otherHosts` lists.
std::string redirectProblem(const std::string& from, const std::string& to, const std::vector<std::string>& otherHosts);

}  // namespace gs
