// The HTTP client against servers on loopback: answers, failures, TLS and frame polling.
#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>

#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace marrow {
namespace {

using namespace std::chrono_literals;

// Polls until every request has completed, for at most a few seconds of wall time.
void Drain(HttpClient& http) {
    // The deadline keeps a request that never completes from hanging the run. The loop then simply
    // ends, and it is the caller's own check on its result that fails.
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (http.pending() > 0 && std::chrono::steady_clock::now() < give_up) {
        http.Poll();
        std::this_thread::sleep_for(1ms);
    }
}

// A loopback port held by a socket that is bound but never listens, so a connection there is refused
// and no other server (of this test or one running beside it) can be given the port meanwhile.
class RefusingPort {
public:
    RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Zeroed, so sin_port is 0 and bind lets the system pick a free port; getsockname then
        // writes the chosen address back into the same struct.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            // A constructor cannot use the fatal ASSERT and FAIL macros, so this records the
            // failure and leaves port_ at 0.
            ADD_FAILURE() << "no loopback port to hold";
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() {
        // The descriptor is -1 if socket() failed. Closing it gives up the port, so the object has
        // to outlive the requests aimed at it.
        if (socket_ >= 0) ::close(socket_);
    }
    // A copy would close the same descriptor a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

// Sends one request and blocks until it completes. Drain waits for all that is pending on the
// client, so other requests in flight complete here too.
HttpResponse Fetch(HttpClient& http, HttpRequest request) {
    std::optional<HttpResponse> got;
    http.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
    Drain(http);
    EXPECT_TRUE(got.has_value());
    return got.value_or(HttpResponse{});
}

TEST(HttpClientTest, SendsMethodHeadersAndBodyAndReadsTheAnswer) {
    testing::LoopbackServer server;
    // Reflects the request into the answer, so the client's sending side can be checked from what
    // comes back. An empty body becomes "(none)", which tells it from an answer whose body was
    // lost.
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
        res.status = req.get_header_value("X-Want") == "teapot" ? 418 : 200;
        res.set_header("X-Seen-Method", req.method);
        res.set_content(req.body.empty() ? "(none)" : req.body, "text/plain");
    };
    server.routes().set_payload_max_length(1 << 20);
    server.routes().Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
    const std::string base = server.Start();

    struct Case {
        const char* method;
        std::string body;
        std::string want;
        long status;
        std::string answer;
    };
    // The 418 case shows that an error status is still an answer: failure is None while ok() is
    // false. DELETE follows a PUT with a body, so a body left over from the request before would
    // show up in place of "(none)".
    const Case cases[] = {
        {"GET", "", "", 200, "(none)"},
        {"POST", R"({"a":1})", "", 200, R"({"a":1})"},
        {"PUT", "put body", "teapot", 418, "put body"},
        {"DELETE", "", "", 200, "(none)"},
        {"POST", std::string(200000, 'x'), "", 200, std::string(200000, 'x')},
    };
    HttpClient http;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        HttpRequest request{.method = c.method, .url = base + "/echo", .body = c.body};
        if (!c.want.empty()) request.headers.emplace_back("X-Want", c.want);
        const HttpResponse r = Fetch(http, request);
        EXPECT_EQ(r.failure, HttpFailure::None) << r.errorText;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.ok(), c.status == 200);
        // EXPECT_TRUE keeps a mismatch from printing two 200000-byte strings; the message gives
        // the size and the first 80 characters instead.
        EXPECT_TRUE(r.body == c.answer) << r.body.size() << " bytes: " << r.body.substr(0, 80);
        // Asked for in lower case although the server set X-Seen-Method, because header names
        // compare without regard to case.
        EXPECT_EQ(r.Header("x-seen-method"), c.method);
    }
}

TEST(HttpClientTest, CompletionsRunOnlyInsidePoll) {
    testing::LoopbackServer server;
    server.routes().Get(
        "/", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    const std::string base = server.Start();

    HttpClient http;
    int calls = 0;
    http.Send({.url = base + "/"}, [&](const HttpResponse&) { ++calls; });
    std::this_thread::sleep_for(50ms);  // the answer could have come by now, but nobody polled
    EXPECT_EQ(calls, 0);
    Drain(http);
    EXPECT_EQ(calls, 1);
}

// Poll moves transfers on without waiting for the server: while the server holds its answer,
// Poll returns with nothing done, and the answer arrives once the server lets it go.
TEST(HttpClientTest, PollNeverWaitsForTheServer) {
    std::promise<void> release;
    // Shared, because the handler's lambda must be copyable to be stored as a route, and a plain
    // future is not.
    std::shared_future<void> released = release.get_future().share();
    testing::LoopbackServer server;
    server.routes().Get("/slow", [released](const httplib::Request&, httplib::Response& res) {
        released.wait_for(5s);
        res.set_content("late", "text/plain");
    });
    const std::string base = server.Start();

    HttpClient http;
    std::optional<HttpResponse> got;
    http.Send({.url = base + "/slow"}, [&](const HttpResponse& r) { got = r; });
    // Time is not measured. A Poll that waited would sit here until the handler gave up after 5
    // seconds, then complete the request and return something other than 0.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(http.Poll(), 0);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(got.has_value());
    release.set_value();
    Drain(http);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->body, "late");
}

TEST(HttpClientTest, FailuresWithoutAnAnswer) {
    const RefusingPort refusing;
    testing::LoopbackServer server;
    server.routes().Get("/silent", [](const httplib::Request&, httplib::Response& res) {
        // Longer than the 0.3 second timeout of its case, so the client gives up 1.2 seconds
        // before the answer.
        std::this_thread::sleep_for(1500ms);
        res.set_content("too late", "text/plain");
    });
    const std::string base = server.Start();

    struct Case {
        std::string url;
        double timeout;
        HttpFailure failure;
    };
    // The .invalid domain is reserved so that names in it do not resolve. The shared client also
    // has to stay usable after a failure, as the next case runs on it.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/", 5, HttpFailure::Refused},
        {base + "/silent", 0.3, HttpFailure::Timeout},
        {"http://no-such-host.invalid/", 5, HttpFailure::Resolve},
        {"ftp://127.0.0.1/", 5, HttpFailure::Other},  // only http and https are spoken
        {"", 5, HttpFailure::Other},
    };
    HttpClient http;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResponse r = Fetch(http, {.url = c.url, .timeoutSeconds = c.timeout});
        EXPECT_EQ(r.failure, c.failure) << r.errorText;
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.errorText.empty());
    }
}

TEST(HttpClientTest, VerifiesTheServersCertificateAndName) {
    const std::string cert = std::string(FIXTURES) + "/loopback.crt";
    testing::LoopbackServer server(cert, std::string(FIXTURES) + "/loopback.key");
    server.routes().Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secret", "text/plain");
    });
    const std::string base = server.Start("https");
    const std::string byName = "https://localhost:" + std::to_string(server.port()) + "/";

    struct Case {
        const char* what;
        std::string caFile;
        std::string url;
        HttpFailure failure;
    };
    // Neighbouring cases differ in one thing: the second adds the authority file, the third
    // changes the host name in the URL.
    const Case cases[] = {
        {"an unknown authority", "", base + "/", HttpFailure::Tls},
        {"a trusted authority", cert, base + "/", HttpFailure::None},
        {"a trusted certificate for another name", cert, byName, HttpFailure::Tls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpClient http({.caFile = c.caFile});
        const HttpResponse r = Fetch(http, {.url = c.url});
        EXPECT_EQ(r.failure, c.failure) << r.errorText;
        // After a failed check the body has to be empty: nothing the unverified server sent may
        // reach the caller.
        EXPECT_EQ(r.body, c.failure == HttpFailure::None ? "secret" : "");
    }
}

TEST(HttpClientTest, CancelledAndAbandonedRequestsNeverComplete) {
    testing::LoopbackServer server;
    server.routes().Get(
        "/", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    const std::string base = server.Start();

    // The completions add 1, 10 and 100, so the sum tells which of them ran. Declared outside the
    // block because the callbacks refer to it for as long as the client lives.
    int calls = 0;
    {
        HttpClient http;
        const int first = http.Send({.url = base + "/"}, [&](const HttpResponse&) { ++calls; });
        http.Send({.url = base + "/"}, [&](const HttpResponse&) { calls += 10; });
        http.Cancel(first);
        EXPECT_EQ(http.pending(), 1);
        Drain(http);
        EXPECT_EQ(calls, 10);
        http.Send({.url = base + "/"}, [&](const HttpResponse&) { calls += 100; });
        http.Poll();
    }  // the client goes with a request unfinished
    // A client that ran the callback while being destroyed would bring the sum to 110.
    EXPECT_LT(calls, 100);
}

TEST(HttpClientTest, PolledByTheEngineEachFrame) {
    testing::LoopbackServer server;
    server.routes().Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("framed", "text/plain");
    });
    const std::string base = server.Start();

    testing::TestEngine game;
    HttpClient http;
    http.PollEachFrame(*game.engine);
    std::string body;
    // A completion may send the next request; it completes in a later frame.
    http.Send({.url = base + "/"}, [&](const HttpResponse& first) {
        body = first.body;
        // Runs inside the client's own poll, so Send must work while completions are being handed
        // out.
        http.Send({.url = base + "/"}, [&](const HttpResponse& second) { body += "+" + second.body; });
    });
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (body != "framed+framed" && std::chrono::steady_clock::now() < give_up) {
        game.Frame();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(body, "framed+framed");
    game.engine.reset();  // the engine goes first; the client must not touch it afterwards
}

}  // namespace
}  // namespace marrow
