/*
 * Answers GET requests over real HTTP from maps in memory, on background threads, so client code
 * in the same process can be tested against good and bad servers. One handler, installed by start,
 * tries redirects first, then files, then the current fault and last the throttle. The maps are
 * guarded by mutex_, while the fault, throttle and counters are atomic, so a test can change them
 * as requests run. port_ keeps its number through stop, so a later start serves the same URLs.
 */
#include "support/pack_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace gs::test {

PackServer::PackServer() : PackServer(0) {}

PackServer::PackServer(int port) : port_(port) { start(); }

PackServer::~PackServer() { stop(); }

std::string PackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void PackServer::serve(const std::string& path, std::string bytes) {
    std::lock_guard lock(mutex_);
    // Serving a path again swaps the pointer; a response still being sent keeps the old bytes
    // alive through its own copy of it.
    files_[path] = std::make_shared<const std::string>(std::move(bytes));
}

void PackServer::redirect(const std::string& path, std::string location) {
    std::lock_guard lock(mutex_);
    redirects_[path] = std::move(location);
}

void PackServer::start() {
    // Cleared before listening, or stalled, trickled and throttled bodies would break off early
    // after a restart.
    stopping_ = false;
    server_ = std::make_unique<httplib::Server>();
    server_->Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
        // Counted before anything is decided, so redirects, 404s and faulty answers count too.
        ++requests_;
        std::shared_ptr<const std::string> body;
        {
            // Held for the lookup only: bodies are sent later, so a stalled one does not block
            // serve or redirect.
            std::lock_guard lock(mutex_);
            if (auto to = redirects_.find(request.path); to != redirects_.end()) {
                response.set_redirect(to->second);
                return;
            }
            auto it = files_.find(request.path);
            if (it != files_.end()) body = it->second;
        }
        // Read once, so one request sees one fault even if setFault is called meanwhile.
        const Fault fault = fault_;
        if (!body || fault == Fault::NotFound) {
            response.status = 404;
            return;
        }
        if (fault == Fault::ServerError) {
            response.status = 500;
            return;
        }
        if (fault == Fault::RedirectElsewhere) {
            response.set_redirect("http://localhost:" + std::to_string(port_) + request.path);
            return;
        }
        // No return here: the request goes on to the default case and gets its whole body,
        // throttled if a rate is set.
        if (fault == Fault::HugeHeader) response.set_header("X-Padding", std::string(300 * 1024, 'x'));
        const size_t half = body->size() / 2;
        switch (fault) {
            case Fault::CutMidBody:
                response.set_chunked_content_provider("application/zip", [body, half](size_t, httplib::DataSink& sink) {
                    sink.write(body->data(), half);
                    return false;  // breaks off without the closing chunk
                });
                return;
            case Fault::ShortBody:
                // The full size is announced but half is sent. For 10 bytes the first call writes
                // 5 and returns true; the second starts at offset 5 and returns false, which drops
                // the connection.
                response.set_content_provider(body->size(), "application/zip",
                                              [body, half](size_t offset, size_t, httplib::DataSink& sink) {
                                                  if (offset < half) sink.write(body->data() + offset, half - offset);
                                                  return offset < half;
                                              });
                return;
            case Fault::Stall:
                response.set_content_provider(body->size(), "application/zip",
                                              [this, body, half](size_t offset, size_t, httplib::DataSink& sink) {
                                                  if (offset < half) {
                                                      sink.write(body->data() + offset, half - offset);
                                                      return true;
                                                  }
                                                  // Reached once per response, on the call after the
                                                  // first half went out, since that call then waits
                                                  // for stop.
                                                  ++stalls_;
                                                  while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                                  return false;
                                              });
                return;
            case Fault::Trickle:
                response.set_content_provider(body->size(), "application/zip",
                                              [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                                  sink.write(body->data() + offset, 1);
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                                  return !stopping_;
                                              });
                return;
            default:
                if (const size_t rate = throttle_) {
                    response.set_content_provider(body->size(), "application/zip",
                                                  [this, body, rate](size_t offset, size_t length, httplib::DataSink& sink) {
                                                      // About a fiftieth of a second of data, within what
                                                      // is left and 64 KB. At 1000 bytes a second that is
                                                      // 21 bytes and a sleep of 21 ms; the 1 added keeps
                                                      // rates below 50 from yielding empty chunks.
                                                      const size_t chunk = std::min<size_t>({length, rate / 50 + 1, 64 * 1024});
                                                      sink.write(body->data() + offset, chunk);
                                                      std::this_thread::sleep_for(std::chrono::microseconds(chunk * 1000000 / rate));
                                                      return !stopping_;
                                                  });
                    return;
                }
                response.set_content(*body, "application/zip");
        }
    });
    // Port 0 lets the system choose, and the choice is stored, so the next start takes the first
    // branch and binds the same number.
    const bool bound = port_ ? server_->bind_to_port("127.0.0.1", port_) : (port_ = server_->bind_to_any_port("127.0.0.1")) > 0;
    if (!bound) throw std::runtime_error("the test pack server cannot listen on 127.0.0.1:" + std::to_string(port_));
    // Binding came first, so a failure throws in the caller and the port is known before the
    // thread runs. The wait after it lets callers send requests as soon as start returns.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void PackServer::stop() {
    // Makes a second stop harmless, as when the destructor follows an explicit one.
    if (!server_) return;
    // Set before the join: a stalled body loops until it sees this flag, and the server waits for
    // its requests to end. The server object goes last because the thread uses it.
    stopping_ = true;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

}  // namespace gs::test
