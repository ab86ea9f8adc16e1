/*
 * Runs each request as a browser fetch and passes its outcome to the answer queue. send books a
 * Transfer in _transfers, which owns it, and gives the fetch its address; transferEnded gets that
 * address back and calls finish. finish takes the transfer off the map before delivering, so a
 * transfer is answered at most once.
 */
#include "platform/web/FetchHttpClient.hpp"

#include <emscripten/fetch.h>

#include <cstring>

#include "platform/files/InstallPaths.hpp"
#include "platform/loop/Runtime.hpp"

namespace platform {

// Its address serves as both map key and fetch user data, so it stays on the heap and never moves
// while the fetch runs.
struct FetchHttpClient::Transfer {
    FetchHttpClient* client = nullptr;
    // Null until emscripten_fetch has returned, and again once the transfer has ended; the
    // destructor closes only what is set here.
    emscripten_fetch_t* fetch = nullptr;
    std::string body;         // the request's, kept until the browser has sent it
    std::string contentType;  // the same
    std::size_t limit = 0;
    ResponseCallback done;
};

namespace {

// The browser calls this between frames; the transfer says which client asked. Closing a
// running fetch reports it at once: the client's destructor closes its transfers after
// leaving them, and those reports are dropped.
void transferEnded(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<FetchHttpClient::Transfer*>(fetch->userData);
    if (transfer->client == nullptr) return;
    // Status and body are copied out first, because closing the fetch frees both.
    const long status = fetch->status;
    std::string body;
    if (fetch->data != nullptr && fetch->numBytes > 0) body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    // A body of exactly the limit passes; one byte more is reported as status 0 with no body.
    const bool tooLarge = body.size() > transfer->limit;
    transfer->fetch = nullptr;
    emscripten_fetch_close(fetch);
    transfer->client->finish(*transfer, tooLarge ? 0 : status, tooLarge ? std::string() : std::move(body));
}

}  // namespace

FetchHttpClient::FetchHttpClient(Runtime& runtime, HttpLimits limits) : _limits(limits), _answers(runtime.tasks()) {}

FetchHttpClient::~FetchHttpClient() {
    // The local map keeps the transfers alive while closing calls transferEnded on them. Each
    // client pointer must be cleared before its fetch is closed.
    auto transfers = std::move(_transfers);
    for (auto& [key, transfer] : transfers) {
        transfer->client = nullptr;
        if (transfer->fetch != nullptr) emscripten_fetch_close(transfer->fetch);
    }
}

void FetchHttpClient::get(const std::string& url, Callback done) {
    send(HttpRequest{HttpMethod::Get, url, {}, {}, {}}, bodyOf(std::move(done)));
}

void FetchHttpClient::send(HttpRequest request, ResponseCallback done) {
    if (!isWebAddress(request.url)) {
        _answers.deliver(std::move(done), HttpResponse{});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->client = this;
    transfer->done = std::move(done);
    transfer->limit = _limits.maxBodyBytes;
    transfer->body = std::move(request.body);
    transfer->contentType = std::move(request.contentType);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, request.method == HttpMethod::Post ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // A zero or negative time-out in the request means the client's own limit applies.
    const long totalTimeoutMs = request.timeout.count() > 0 ? static_cast<long>(request.timeout.count()) : _limits.totalTimeoutMs;
    attributes.timeoutMSecs = static_cast<unsigned long>(totalTimeoutMs);
    attributes.onsuccess = transferEnded;
    attributes.onerror = transferEnded;
    attributes.userData = transfer.get();
    // Names and values alternate, and the null ends the list.
    const char* headers[] = {"Content-Type", transfer->contentType.c_str(), nullptr};
    if (request.method == HttpMethod::Post && !transfer->body.empty()) {
        // Points into the transfer's copy, since request.body has been moved from.
        attributes.requestData = transfer->body.data();
        attributes.requestDataSize = transfer->body.size();
        if (!transfer->contentType.empty()) attributes.requestHeaders = headers;
    }
    // Taken before the move below, which leaves the unique_ptr empty.
    Transfer* key = transfer.get();
    // Booked before the fetch starts: a callback from inside emscripten_fetch must find the
    // transfer in the map, or finish would drop its answer.
    _transfers.emplace(key, std::move(transfer));
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request.url.c_str());
    // A fetch refused at once may have ended inside the call already.
    if (_transfers.find(key) == _transfers.end()) return;
    if (fetch == nullptr) {
        finish(*key, 0, {});
        return;
    }
    key->fetch = fetch;
}

void FetchHttpClient::finish(Transfer& transfer, long status, std::string body) {
    auto found = _transfers.find(&transfer);
    if (found == _transfers.end()) return;
    // Ownership moves to a local so the transfer, and the reference to it, outlive the erase.
    std::unique_ptr<Transfer> ended = std::move(found->second);
    _transfers.erase(found);
    HttpResponse response;
    response.status = status;
    if (status != 0) response.body = std::move(body);
    _answers.deliver(std::move(ended->done), std::move(response));
}

}  // namespace platform
