/*
 * Runs HTTP requests side by side on curl's multi interface without blocking the caller. send()
 * prepares an easy handle and its Transfer, stored in _transfers under that handle; the poller
 * registered with the runtime calls poll(), which moves the transfers forward and passes completed
 * ones to finish(). There a redirect may restart the same handle through follow(); otherwise the
 * transfer is removed and its response delivered through _answers. A failed or oversized transfer
 * is answered with a default HttpResponse.
 */
#include "platform/desktop/CurlHttpClient.hpp"

#include <curl/curl.h>

#include "platform/desktop/RedirectCheck.hpp"
#include "platform/files/InstallPaths.hpp"
#include "platform/loop/Runtime.hpp"

namespace platform {

struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;  // where the request goes now, redirects taken
    int redirectsTaken = 0;
    bool posting = false;
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    ResponseCallback done;

    // Frees only the header list. The easy handle still refers to that list, so whoever ends a
    // transfer cleans up the handle first.
    ~Transfer() { curl_slist_free_all(headers); }
};

namespace {
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
    std::size_t bytes = size * count;
    // With a limit of 10 and 8 bytes held, 2 more are kept, but 3 more end the transfer before
    // they are stored.
    if (transfer->body.size() + bytes > transfer->limit) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// The answers that send a request on to their Location.
bool isRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

void initialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}
}  // namespace

CurlHttpClient::CurlHttpClient(Runtime& runtime, HttpLimits limits)
    : _runtime(runtime), _limits(limits), _answers(runtime.tasks()) {
    initialiseCurlOnce();
    _multi = curl_multi_init();
    // The destructor does not take the poller back, so the poller checks this weak pointer before
    // it touches `this`.
    std::weak_ptr<bool> alive = _alive;
    _runtime.addPoller([this, alive] {
        if (!alive.expired()) poll();
    });
}

CurlHttpClient::~CurlHttpClient() {
    // Answers already queued but not yet delivered are dropped with the client.
    for (auto& [easy, transfer] : _transfers) {
        // Each easy handle leaves the multi handle before its cleanup, and the multi handle goes
        // last, as curl requires.
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    _transfers.clear();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void CurlHttpClient::get(const std::string& url, Callback done) {
    send(HttpRequest{HttpMethod::Get, url, {}, {}, {}}, bodyOf(std::move(done)));
}

void CurlHttpClient::send(HttpRequest request, ResponseCallback done) {
    CURL* easy = isWebAddress(request.url) && _multi != nullptr ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        // A request that cannot start still gets an answer, by the same route as a finished one.
        _answers.deliver(std::move(done), HttpResponse{});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->limit = _limits.maxBodyBytes;
    transfer->easy = easy;
    transfer->url = request.url;
    transfer->posting = request.method == HttpMethod::Post;
    long totalTimeoutMs = request.timeout.count() > 0 ? static_cast<long>(request.timeout.count()) : _limits.totalTimeoutMs;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl follows nothing itself: each Location is checked before anything is sent there.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes: the body may
        // contain zero bytes, and `request` is gone once send() returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // Without a body there is nothing to describe; curl would otherwise claim a form.
        std::string type = "Content-Type:";
        if (!request.body.empty() && !request.contentType.empty()) type += " " + request.contentType;
        transfer->headers = curl_slist_append(nullptr, type.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        _answers.deliver(std::move(transfer->done), HttpResponse{});
        return;
    }
    // Moving the unique_ptr leaves the Transfer at its address, so the pointers given to curl
    // above stay valid.
    _transfers.emplace(easy, std::move(transfer));
}

void CurlHttpClient::poll() {
    if (_transfers.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(static_cast<CURLM*>(_multi), &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // `message` must not be read once finish() removes the handle, so both values are taken
        // out here as arguments.
        finish(message->easy_handle, message->data.result == CURLE_OK);
    }
}

void CurlHttpClient::finish(void* easy, bool transferred) {
    auto found = _transfers.find(easy);
    if (found == _transfers.end()) return;
    Transfer& transfer = *found->second;
    // Needed for redirects too: follow() adds the same handle again, which makes curl start it
    // anew.
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer.easy);
    HttpResponse response;
    if (transferred && !transfer.tooLarge) {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        char* location = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
        if (isRedirect(response.status) && location != nullptr) {
            // The entry stays in _transfers, and `done` waits for the final answer.
            if (follow(transfer, response.status, location)) return;
            response.status = 0;  // a redirect the rule refuses is a failed request
        } else {
            response.body = std::move(transfer.body);
        }
    }
    // Keeps the Transfer, and with it the header list, alive past the erase and until
    // curl_easy_cleanup() is done.
    std::unique_ptr<Transfer> ended = std::move(found->second);
    _transfers.erase(found);
    curl_easy_cleanup(ended->easy);
    _answers.deliver(std::move(ended->done), std::move(response));
}

bool CurlHttpClient::follow(Transfer& transfer, long status, const std::string& location) {
    // The rule is given the address of the latest hop, not the first one. With maxRedirects at 2,
    // the third redirect is refused.
    if (transfer.redirectsTaken >= _limits.maxRedirects || !mayFollowRedirect(transfer.url, location, _limits.redirects))
        return false;
    ++transfer.redirectsTaken;
    transfer.url = location;
    transfer.body.clear();
    // As curl and browsers do: a 303, and a 301 or 302 of a POST, go on as a GET without
    // the body; a 307 or 308 repeats the request as it was.
    if (status == 303 || (transfer.posting && (status == 301 || status == 302))) {
        curl_easy_setopt(transfer.easy, CURLOPT_HTTPGET, 1L);
        // Drops the Content-Type, since no body follows; the list itself is still freed by
        // ~Transfer().
        curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, nullptr);
        transfer.posting = false;
    }
    curl_easy_setopt(transfer.easy, CURLOPT_URL, transfer.url.c_str());
    // If the handle cannot be added, finish() sees false and ends the request as failed.
    return curl_multi_add_handle(static_cast<CURLM*>(_multi), transfer.easy) == CURLM_OK;
}

}  // namespace platform
