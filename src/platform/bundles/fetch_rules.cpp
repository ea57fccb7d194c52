/*
 * Holds the decisions on when a download must end and which redirects it may follow, free of any
 * network code. A fetcher reports answers, byte totals and the declared size to a TransferWatch,
 * passing in the current time, and polls verdict() for a reason to stop. An empty string means "go
 * on" both there and in redirectProblem.
 */
#include "platform/bundles/fetch_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace gs {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct Origin {
    std::string scheme;
    std::string host;
};

// The scheme and host of an absolute address ("HTTP://User@Example.org:80/x" -> http, example.org).
Origin originOf(const std::string& url) {
    // Without "://" both parts stay empty, and redirectProblem then refuses such a target by its
    // scheme.
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return {};
    const size_t hostStart = schemeEnd + 3;
    std::string authority = url.substr(hostStart, url.find_first_of("/?#", hostStart) - hostStart);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // An IPv6 host keeps its brackets, because its own colons would otherwise be taken for the
    // start of a port: "[::1]:80" gives "[::1]".
    std::string host = authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1)
                                                  : authority.substr(0, authority.find(':'));
    return {lower(url.substr(0, schemeEnd)), lower(host)};
}

}  // namespace

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

TransferWatch::TransferWatch(const TransferRules& rules, Clock::time_point start)
    : rules_(rules), start_(start), lastHeard_(start), windowStart_(start) {}

double TransferWatch::secondsSince(Clock::time_point then, Clock::time_point now) const {
    return std::chrono::duration<double>(now - then).count();
}

void TransferWatch::heard(Clock::time_point now) {
    if (!answered_) windowStart_ = now;  // the speed counts from the first answer
    answered_ = true;
    lastHeard_ = now;
}

void TransferWatch::received(Clock::time_point now, std::uint64_t totalBytes) {
    heard(now);
    received_ = totalBytes;
}

std::string TransferWatch::verdict(Clock::time_point now) {
    // The first answer may take the connection time as well.
    const double allowedSilence = rules_.stallTimeoutSeconds + (answered_ ? 0.0 : rules_.connectTimeoutSeconds);
    if (secondsSince(lastHeard_, now) > allowedSilence)
        return "the server sent nothing for " + secondsText(rules_.stallTimeoutSeconds);
    // The larger of the two sizes counts, so a missing or too small declaration does not shorten
    // the deadline. With the defaults, 16 MiB may take 60 + 16777216 / 16384 = 1084 s.
    const double size = static_cast<double>(std::max(declared_, received_));
    const double deadline = rules_.deadlineSeconds + size / rules_.deadlineBytesPerSecond;
    if (secondsSince(start_, now) > deadline)
        return "the download took longer than the " + secondsText(deadline) + " allowed for " +
               std::to_string(static_cast<std::uint64_t>(size)) + " bytes";
    // A window in which nothing came is the stall rule's to judge, however long it runs.
    if (answered_ && received_ > windowBytes_ && secondsSince(windowStart_, now) >= rules_.lowSpeedSeconds) {
        const double rate = static_cast<double>(received_ - windowBytes_) / secondsSince(windowStart_, now);
        if (rate < rules_.minBytesPerSecond)
            return "the download was slower than " + std::to_string(static_cast<long long>(rules_.minBytesPerSecond)) +
                   " bytes a second for " + secondsText(rules_.lowSpeedSeconds);
        windowStart_ = now;
        windowBytes_ = received_;
    }
    return {};
}

std::string redirectProblem(const std::string& from, const std::string& to, const std::vector<std::string>& otherHosts) {
    const Origin a = originOf(from), b = originOf(to);
    if (b.scheme != "http" && b.scheme != "https") return "it leads to '" + to + "', which is not an http or https address";
    // This comes before the host checks, so a step down to http is refused even on the same host
    // or a listed one.
    if (a.scheme == "https" && b.scheme == "http") return "it leads from https to plain http ('" + to + "')";
    if (a.host == b.host) return {};
    for (const std::string& host : otherHosts)
        if (lower(host) == b.host) return {};
    return "it leads to another host ('" + b.host + "'), which the \"redirectHosts\" setting does not list";
}

}  // namespace gs
