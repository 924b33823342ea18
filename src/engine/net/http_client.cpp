/*
 * Turns requests into libcurl transfers that advance only while Poll() runs. Send() builds a
 * Transfer, configures its easy handle and adds it to the client's multi handle; Poll() lets
 * libcurl work, gathers what has finished and then runs the completions. A transfer is owned by
 * `running`, or by `failedEarly` if it could not be started, until it completes or is cancelled.
 * No lock guards this state, so one client's calls belong on one thread.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "engine/scene/engine.h"

namespace marrow {
namespace {

// libcurl's global set-up is not thread-safe and must happen once, before the first handle.
void InitCurlOnce() {
    // Clients constructed at the same moment on different threads wait here until the single
    // set-up has finished.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Judges the transfer, not the HTTP status: a 404 is still CURLE_OK and so None, because SetUp()
// does not ask libcurl to fail on error statuses.
HttpFailure FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpFailure::None;
        case CURLE_COULDNT_CONNECT:
            return HttpFailure::Refused;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpFailure::Resolve;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpFailure::Tls;
        default:
            return HttpFailure::Other;
    }
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text that is empty or all blanks has no first character to keep, and substr would throw on
    // npos.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " text/html\r\n", first is 1 and last is 9, so 9 - 1 + 1 = 9 characters remain.
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

const char* HttpFailureName(HttpFailure failure) {
    switch (failure) {
        case HttpFailure::None:
            return "None";
        case HttpFailure::Refused:
            return "Refused";
        case HttpFailure::Resolve:
            return "Resolve";
        case HttpFailure::Timeout:
            return "Timeout";
        case HttpFailure::Tls:
            return "Tls";
        case HttpFailure::Other:
            return "Other";
    }
    return "Other";
}

std::string HttpResponse::Header(std::string_view name) const {
    // The comparison is exact and OnHeader() stores lower-case names, so asking for "Content-Type"
    // finds nothing. Repeated headers stay separate entries in the list.
    for (const auto& [key, value] : headers) {
        if (key == name) return value;
    }
    return {};
}

// One request in flight: the easy handle and everything it points into, which must stay put.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpResponse response;
    HttpClient::Completion completion;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes before the header list, because libcurl keeps a pointer to that list
        // rather than a copy.
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

struct HttpClient::State {
    HttpOptions options;
    CURLM* multi = nullptr;
    int nextId = 1;
    // Keyed by easy handle because that is how libcurl reports a finished transfer. Owning by
    // pointer keeps each Transfer at the address SetUp() gave to libcurl.
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::vector<std::unique_ptr<Transfer>> failedEarly;  // could not be set up; complete next Poll

    // Where this client polls each frame; the engine clears `engine` when it shuts down first.
    struct Polling {
        Engine* engine = nullptr;
        int systemId = 0;
    };
    // Shared so that the engine's shutdown callback can hold a weak reference and find out whether
    // this registration still exists.
    std::shared_ptr<Polling> polling;

    // Called once per chunk, so the body grows by appending. The data has no terminating zero, and
    // returning any other count would make libcurl abort the transfer.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        static_cast<Transfer*>(user)->response.body.append(data, size * count);
        return size * count;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const std::string_view line(data, size * count);
        // A new status line (after a 100 Continue, say) starts the headers afresh.
        if (line.starts_with("HTTP/")) transfer->response.headers.clear();
        const auto colon = line.find(':');
        if (colon != std::string_view::npos)
            transfer->response.headers.emplace_back(Lower(std::string(line.substr(0, colon))),
                                                    Trim(line.substr(colon + 1)));
        return size * count;
    }

    // Returning false leaves the handle outside the multi handle, and Send() then reports the
    // failure through the next Poll().
    bool SetUp(Transfer& t) const {
        const HttpRequest& r = t.request;
        if (r.url.empty()) return false;
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        // Other schemes that libcurl knows, such as file, are refused. Redirects are not followed,
        // so a 3xx arrives as an ordinary answer for which ok() is false.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
        // Converted to whole milliseconds: 2.5 seconds becomes 2500. libcurl takes 0 as no limit.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &State::OnBody);
        // Both callbacks get the Transfer's address as their user pointer, so it must not move
        // while the handle lives.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &State::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);

        // A body given with GET or HEAD is not sent; every other method takes the last branch.
        if (r.method == "GET") {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else if (r.method == "HEAD") {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else {
            // Setting the post fields already makes the request a POST, so other methods, such as
            // PUT, only replace the method word.
            if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
            // libcurl does not copy the body; it reads from the Transfer's own request, which
            // outlives the handle. The explicit size lets the body contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        }

        curl_slist* list = nullptr;
        bool typed = false;
        for (const auto& [name, value] : r.headers) {
            // The list copies the string, so the temporary from format may end here.
            list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
            typed = typed || Lower(name) == "content-type";
        }
        // libcurl would call a body a form; a body of unstated type is plain bytes.
        if (!typed && !r.body.empty())
            list = curl_slist_append(list, "Content-Type: application/octet-stream");
        // No "Expect: 100-continue" round trip before a larger body: it costs a round trip or a
        // second of waiting on servers that ignore it.
        list = curl_slist_append(list, "Expect:");
        // Stored so that ~Transfer can free it, since libcurl needs the list for as long as the
        // request runs.
        t.headers = list;
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
        return true;
    }
};

HttpClient::HttpClient(HttpOptions options) : state_(std::make_unique<State>()) {
    InitCurlOnce();
    state_->options = std::move(options);
    state_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // The polling system captures `this`, so it must leave the engine before the client's state is
    // destroyed.
    if (state_->polling && state_->polling->engine != nullptr)
        state_->polling->engine->RemoveSystem(state_->polling->systemId);
    // Handles are detached first, then cleaned up by clear(), and the multi handle goes last.
    for (auto& [easy, transfer] : state_->running) curl_multi_remove_handle(state_->multi, easy);
    state_->running.clear();
    curl_multi_cleanup(state_->multi);
}

int HttpClient::Send(HttpRequest request, Completion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = state_->nextId++;
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);
    transfer->easy = curl_easy_init();
    const int id = transfer->id;
    // The tests stop at the first failure, so SetUp() never sees a null handle, and a handle that
    // fails here is not in the multi handle.
    if (transfer->easy == nullptr || !state_->SetUp(*transfer) ||
        curl_multi_add_handle(state_->multi, transfer->easy) != CURLM_OK) {
        transfer->response.failure = HttpFailure::Other;
        transfer->response.errorText =
            transfer->request.url.empty() ? "no URL" : "the request could not be set up";
        // Queued instead of completed on the spot, so the caller has the id before its completion
        // runs.
        state_->failedEarly.push_back(std::move(transfer));
        return id;
    }
    // Read before the pointer is moved away, so the key does not depend on the state of
    // `transfer`.
    CURL* easy = transfer->easy;
    state_->running.emplace(easy, std::move(transfer));
    return id;
}

void HttpClient::Cancel(int id) {
    // The map is keyed by handle, so finding an id means a walk through the running transfers.
    for (auto it = state_->running.begin(); it != state_->running.end(); ++it) {
        if (it->second->id == id) {
            curl_multi_remove_handle(state_->multi, it->first);
            state_->running.erase(it);
            return;
        }
    }
    // A request that failed at set-up still waits for the next Poll(), and cancelling it must
    // silence it too.
    std::erase_if(state_->failedEarly, [id](const auto& t) { return t->id == id; });
}

int HttpClient::Poll() {
    // Early failures are taken first, so their completions run ahead of those of transfers that
    // finish in this call.
    std::vector<std::unique_ptr<Transfer>> done = std::move(state_->failedEarly);
    // A moved-from vector has no promised contents; clearing it gives later sends an empty list.
    state_->failedEarly.clear();

    int stillRunning = 0;
    if (!state_->running.empty())
        curl_multi_perform(state_->multi, &stillRunning);  // idle frames cost nothing
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = state_->running.find(message->easy_handle);
        if (it == state_->running.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        state_->running.erase(it);
        curl_multi_remove_handle(state_->multi, transfer->easy);

        HttpResponse& response = transfer->response;
        response.failure = FailureOf(message->data.result);
        if (response.failure == HttpFailure::None) {
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
        } else {
            response.status = 0;
            response.errorText = transfer->error[0] != '\0'
                                     ? std::string(transfer->error)
                                     : std::string(curl_easy_strerror(message->data.result));
        }
        done.push_back(std::move(transfer));
    }

    // Completions run after the bookkeeping, so they may send or cancel freely.
    for (auto& transfer : done) {
        // An empty completion is allowed. Requests sent from here go to `running` or
        // `failedEarly`, not `done`, so the loop is undisturbed and they complete in a later
        // Poll().
        if (transfer->completion) transfer->completion(transfer->response);
    }
    return static_cast<int>(done.size());
}

void HttpClient::PollEachFrame(Engine& engine) {
    // A repeated call moves the polling to the new engine instead of polling twice a frame.
    if (state_->polling && state_->polling->engine != nullptr)
        state_->polling->engine->RemoveSystem(state_->polling->systemId);
    // A fresh record lets the earlier shutdown callback's weak pointer expire, so it cannot clear
    // the new registration.
    state_->polling = std::make_shared<State::Polling>();
    state_->polling->engine = &engine;
    state_->polling->systemId = engine.AddEarlySystem([this] { Poll(); });
    engine.AtShutdown([weak = std::weak_ptr<State::Polling>(state_->polling)] {
        if (auto polling = weak.lock()) polling->engine = nullptr;
    });
}

int HttpClient::pending() const {
    // Early failures count until Poll() takes them; a request whose completion is running no
    // longer counts.
    return static_cast<int>(state_->running.size() + state_->failedEarly.size());
}

}  // namespace marrow
