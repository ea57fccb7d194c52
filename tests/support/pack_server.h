#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace gs::test {

// How the test server misbehaves on every request.
enum class Fault {
    None,
    NotFound,     // 404
    ServerError,  // 500
    CutMidBody,   // a chunked body that breaks off half-way
    ShortBody,    // a body shorter than its Content-Length
    Stall,        // half the body, then nothing until the server stops
    Trickle,      // the body a byte every 20 ms: it never stalls
    HugeHeader,   // a response header of 300 KB
    RedirectElsewhere,  // 302 to the same path on "localhost", another host name for this server
};

// An HTTP server on 127.0.0.1 inside the test process, serving files from
// memory, counting requests, and misbehaving on demand.
class PackServer {
public:
    PackServer();                   // on a free port
    explicit PackServer(int port);  // on this port, as when a server comes back
    ~PackServer();
    PackServer(const PackServer&) = delete;
    PackServer& operator=(const PackServer&) = delete;

    void serve(const std::string& path, std::string bytes);  // path like "/showcase.zip"
    // Answers requests for `path` with a redirect to `location`.
    void redirect(const std::string& path, std::string location);
    void setFault(Fault fault) { fault_ = fault; }
    // Sends bodies at about this many bytes a second (0: as fast as it can).
    void setThrottle(size_t bytesPerSecond) { throttle_ = bytesPerSecond; }
    int port() const { return port_; }
    std::string url(const std::string& path) const;
    int requests() const { return requests_; }
    // Responses that have sent half their body under Fault::Stall and wait.
    int stalls() const { return stalls_; }

    // Stops listening (requests in progress end); start() listens again on the same port.
    void stop();
    void start();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const std::string>> files_;
    std::map<std::string, std::string> redirects_;
    std::atomic<Fault> fault_{Fault::None};
    std::atomic<size_t> throttle_{0};
    std::atomic<int> requests_{0};
    std::atomic<int> stalls_{0};
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};

}  // namespace gs::test
