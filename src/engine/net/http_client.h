// A small HTTP client for the game's online services, on libcurl's multi interface.
//
// Send() queues a request and returns at once; the transfers make progress only inside Poll(),
// which never waits on the network, and each finished request's completion runs there, on the
// thread that polls (the main thread). PollEachFrame() adds an early system to the engine that
// polls once a frame, so a slow or silent server never holds up a frame.
//
//   HttpClient http;
//   http.PollEachFrame(engine);
//   http.Send({.method = "POST", .url = base + "/login", .body = json}, [](const HttpResponse& r) {
//       if (r.ok()) ...;
//   });
//
// TLS peers are always verified (certificate chain and host name); there is no switch to turn
// that off. A deployment or a test may name its own certificate authorities instead of the
// system's. Request bodies and headers are never logged: they may carry a session ticket.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace marrow {

class Engine;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // name, value
    std::string body;
    // The whole exchange, connection included, must end within this many seconds.
    double timeoutSeconds = 10;
};

// Why a request got no answer from the server.
enum class HttpFailure {
    None,     // the server answered (with any status)
    Refused,  // nothing listens, or the host could not be reached
    Resolve,  // the host name is unknown
    Timeout,  // no complete answer in time
    Tls,      // the peer's certificate or the TLS handshake failed
    Other,
};

const char* HttpFailureName(HttpFailure failure);

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    long status = 0;                                           // HTTP status, 0 without an answer
    std::vector<std::pair<std::string, std::string>> headers;  // as received, names lower case
    std::string body;
    std::string errorText;  // libcurl's reason when failure is not None

    // An answer with a 2xx status.
    bool ok() const { return failure == HttpFailure::None && status >= 200 && status < 300; }
    // The first header of that (lower-case) name, or empty.
    std::string Header(std::string_view name) const;
};

struct HttpOptions {
    // A PEM file of certificate authorities to trust in place of the system's; empty: the system's.
    std::string caFile;
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpOptions options = {});
    // Drops every unfinished request without running its completion.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a request; the completion runs in a later Poll(). Returns the request's id (from 1).
    // A request that cannot even be set up (an empty URL) completes with HttpFailure::Other at the
    // next Poll().
    int Send(HttpRequest request, Completion completion);
    // Drops a request; its completion never runs. Unknown or finished ids are ignored.
    void Cancel(int id);

    // Moves every transfer on without waiting and runs the completions of those that finished, in
    // the order they finished. Returns how many completed. Completions may Send() again.
    int Poll();
    // Adds an early system to the engine that calls Poll() each frame, until the client or the
    // engine goes.
    void PollEachFrame(Engine& engine);

    // Requests sent and not yet completed or cancelled.
    int pending() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace marrow
