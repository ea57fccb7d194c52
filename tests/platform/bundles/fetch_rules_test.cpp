/*
 * Tests two decisions about a download without any network: when a running transfer has to end,
 * and whether a redirect may be followed. The watch is told the time with each call, so a hundred
 * seconds of transfer are played through in a loop without waiting. Both answer with an empty
 * string when the download may go on, and otherwise with the reason as text.
 */
#include <gtest/gtest.h>

#include "platform/bundles/fetch_rules.h"

namespace gs::test {
namespace {

using Clock = TransferWatch::Clock;

TEST(FetchRules, ATransferEndsWhenSilentTooSlowOrTooLongAndSaysWhich) {
    TransferRules rules;
    rules.connectTimeoutSeconds = 5;
    rules.stallTimeoutSeconds = 10;
    rules.minBytesPerSecond = 100;
    rules.lowSpeedSeconds = 20;
    rules.deadlineSeconds = 60;
    rules.deadlineBytesPerSecond = 1000;
    // A server's pace: every second from the first answer on, this many bytes.
    struct Case {
        const char* what;
        int bytesPerSecond;
        std::uint64_t declared;
        int seconds;          // how long it runs
        const char* verdict;  // at its end ("" : still going)
        int endsAfter;        // seconds into the run when it ended
    };
    // A limit has to be passed, not just reached: silence from the start may last 5 s to connect
    // plus 10 s, so that run ends at second 16. With 20000 bytes declared the time allowed is 60 +
    // 20000 / 1000 = 80 s, and the run ends at 81. With no size declared, 500 bytes a second have
    // earned 60 + 50000 / 1000 = 110 s by second 100, so it is still going.
    const Case cases[] = {
        {"steady", 5000, 0, 100, "", 0},
        {"silent from the start: the connection time counts too", 0, 0, 100, "the server sent nothing for 10 s", 16},
        {"a byte a second", 1, 0, 100, "the download was slower than 100 bytes a second for 20 s", 21},
        {"just fast enough", 100, 0, 50, "", 0},
        {"steady but past its declared size's time", 200, 20000, 100,
         "the download took longer than the 80 s allowed for 20000 bytes", 81},
        {"no declared size: the deadline grows with what arrives", 500, 0, 100, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Clock::time_point start{};
        TransferWatch watch(rules, start);
        watch.declared(c.declared);
        std::uint64_t received = 0;
        std::string verdict;
        int second = 1;
        for (; second <= c.seconds && verdict.empty(); ++second) {
            const Clock::time_point now = start + std::chrono::seconds(second);
            // `received` takes the running total, not the bytes of this second, and is not called
            // at all for a silent server.
            if (c.bytesPerSecond) watch.received(now, received += static_cast<std::uint64_t>(c.bytesPerSecond));
            verdict = watch.verdict(now);
        }
        EXPECT_EQ(verdict, c.verdict);
        if (!verdict.empty()) {
            // The loop steps `second` once more after the verdict, hence the minus one.
            EXPECT_EQ(second - 1, c.endsAfter);
        }
    }
}

TEST(FetchRules, RedirectsStayOnTheHostOrGoToAListedOne) {
    const std::vector<std::string> listed = {"cdn.example.org"};
    struct Case {
        const char* from;
        const char* to;
        const char* problem;  // "" : followed
    };
    // A different port, a user name or other letter case does not make another host. Going from
    // http to https is allowed, but not back, even on the same host. Whole names are compared:
    // packs.example.org.evil.net begins like the first host and is still another one.
    const Case cases[] = {
        {"http://packs.example.org/a.zip", "http://packs.example.org/b.zip", ""},
        {"http://packs.example.org:8765/a.zip", "https://PACKS.example.org/a.zip", ""},
        {"http://packs.example.org/a.zip", "http://user@cdn.example.org:81/a.zip", ""},
        {"https://packs.example.org/a.zip", "http://packs.example.org/a.zip",
         "it leads from https to plain http ('http://packs.example.org/a.zip')"},
        {"http://packs.example.org/a.zip", "http://evil.example.net/a.zip",
         "it leads to another host ('evil.example.net'), which the \"redirectHosts\" setting does not list"},
        {"http://packs.example.org/a.zip", "http://packs.example.org.evil.net/a.zip",
         "it leads to another host ('packs.example.org.evil.net'), which the \"redirectHosts\" setting does not list"},
        {"http://packs.example.org/a.zip", "file:///etc/passwd",
         "it leads to 'file:///etc/passwd', which is not an http or https address"},
    };
    for (const Case& c : cases) EXPECT_EQ(redirectProblem(c.from, c.to, listed), c.problem) << c.to;
}

}  // namespace
}  // namespace gs::test
