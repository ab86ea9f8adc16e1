/*
 * Runs downloads without blocking: get() sets up a curl handle and adds it to the multi handle,
 * the runtime's poller drives poll(), and finish() takes a completed transfer apart and passes its
 * result to deliver(). _transfers owns the state of each running download, keyed by its curl
 * handle. Since deliver() only posts to the task queue, no callback can change _transfers while
 * poll() is working.
 */
#include "platform/net/CurlHttpClient.hpp"

#include <curl/curl.h>

#include "platform/files/InstallPaths.hpp"
#include "platform/loop/Runtime.hpp"

namespace platform {

// State of one download. Curl holds a raw pointer to it, so it lives on the heap and must outlast
// its easy handle.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    Callback done;
};

namespace {
// Curl's write callback, called for each piece of a body as it arrives.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
    std::size_t bytes = size * count;
    // Tested before appending, so the stored body never exceeds the limit: with a limit of 10 and
    // 8 bytes held, a piece of 2 fits and a piece of 3 aborts.
    if (transfer->body.size() + bytes > transfer->limit) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

void initialiseCurlOnce() {
    // A function-local static is initialised once, so further clients do not repeat the global
    // setup.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}
}  // namespace

CurlHttpClient::CurlHttpClient(Runtime& runtime, HttpLimits limits) : _runtime(runtime), _limits(limits) {
    initialiseCurlOnce();
    _multi = curl_multi_init();
    std::weak_ptr<bool> alive = _alive;
    // The destructor does not take the poller back, so the weak pointer is what keeps a later pass
    // from using a destroyed client.
    _runtime.addPoller([this, alive] {
        if (!alive.expired()) poll();
    });
}

CurlHttpClient::~CurlHttpClient() {
    // Answers already queued but not yet delivered are dropped with the client.
    _alive.reset();
    // Each easy handle leaves the multi handle before it is cleaned up, and the multi handle goes
    // last. The callbacks of these transfers are dropped uncalled.
    for (auto& [easy, transfer] : _transfers) {
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    _transfers.clear();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

// Every outcome reaches the caller on a later turn of the queue, and only while this
// client lives.
void CurlHttpClient::deliver(Callback done, std::optional<std::string> body) {
    if (!done) return;
    std::weak_ptr<bool> alive = _alive;
    _runtime.tasks().post([alive, callback = std::move(done), body = std::move(body)]() mutable {
        if (!alive.expired()) callback(std::move(body));
    });
}

void CurlHttpClient::get(const std::string& url, Callback done) {
    // A refused address, a missing multi handle and a failed easy handle all end up as null here
    // and share one failure path.
    CURL* easy = isWebAddress(url) && _multi != nullptr ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        deliver(std::move(done), std::nullopt);
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->limit = _limits.maxBodyBytes;
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, _limits.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    // The raw pointer stays valid when the unique_ptr moves into _transfers below, because the
    // Transfer itself does not move.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // On failure the handle was never added, so it is only cleaned up, and the caller still gets
    // its empty answer.
    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        deliver(std::move(transfer->done), std::nullopt);
        return;
    }
    _transfers.emplace(easy, std::move(transfer));
}

void CurlHttpClient::poll() {
    if (_transfers.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(static_cast<CURLM*>(_multi), &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        // Both arguments are worked out before finish() runs; it removes the handle, after which
        // the message may no longer be read.
        finish(message->easy_handle, message->data.result == CURLE_OK && status >= 200 && status < 300);
    }
}

void CurlHttpClient::finish(void* easy, bool ok) {
    auto found = _transfers.find(easy);
    if (found == _transfers.end()) return;
    // Taken out of the map first, so running() no longer counts it and the local pointer keeps the
    // Transfer alive until its handle is cleaned up.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    _transfers.erase(found);
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    std::optional<std::string> body;
    // Body stays empty as an optional on failure, while a 2xx answer without content gives an
    // empty string.
    if (ok && !transfer->tooLarge) body = std::move(transfer->body);
    deliver(std::move(transfer->done), std::move(body));
}

}  // namespace platform
