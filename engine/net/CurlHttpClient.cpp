/*
 * Runs HTTP exchanges on one curl multi handle per client. Send builds a transfer, hands it to
 * curl and returns an async result; the frame subscription calls Poll, which moves the sockets on
 * and lets CompleteFinished turn ended transfers into responses. The map of transfers, keyed by
 * curl's easy handle, owns each exchange from Send until its completion or the client's
 * destruction. Nothing here locks the map or the multi handle, so calls belong on the thread that
 * runs the frames.
 */
#include "engine/net/CurlHttpClient.h"

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Held by the runtime rather than in a static, so each runtime has its own client; the pointer is
// null until ForRuntime first fills it.
struct ClientSlot {
    std::shared_ptr<CurlHttpClient> client;
};

} // namespace

// Holds what curl reads or writes through raw pointers during an exchange. It lives behind a
// unique_ptr so its address, and that of the error buffer, stays put when ownership moves.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;
    std::string responseBody;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    AsyncSource<HttpResponse> source;

    ~Transfer()
    {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Curl calls this for each piece of the body. Returning fewer bytes than offered makes curl
    // abort the transfer with a write error, so the 0 below ends it. With a limit of 100 and 90
    // bytes held, a piece of 10 is kept and one of 11 is refused whole.
    static size_t Write(char* data, size_t size, size_t count, void* self)
    {
        auto* transfer = static_cast<Transfer*>(self);
        size_t bytes = size * count;
        // A reply is outside input: refuse one larger than any real record.
        if (transfer->responseBody.size() + bytes > transfer->maxBytes) {
            transfer->tooLarge = true;
            return 0;
        }
        transfer->responseBody.append(data, bytes);
        return bytes;
    }
};

std::shared_ptr<CurlHttpClient> CurlHttpClient::ForRuntime()
{
    auto& slot = Runtime::Current().Global<ClientSlot>();
    if (!slot.client) slot.client = std::make_shared<CurlHttpClient>();
    return slot.client;
}

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Settings{}) {}

CurlHttpClient::CurlHttpClient(Settings settings) : _settings(settings)
{
    InitCurlOnce();
    _multi = curl_multi_init();
    if (auto* runtime = Runtime::TryCurrent()) {
        _frame = runtime->OnFrameBegin.SubscribeScoped([this] {
            if (_transfers.empty()) return;
            double wait = _settings.maxFrameWaitSeconds;
            if (wait < 0) wait = Runtime::Current().FrameLength();
            Poll(wait);
        });
    }
}

CurlHttpClient::~CurlHttpClient()
{
    // Breaking the sources can run continuations that call Send, so the flag makes those fail at
    // once instead of using a multi handle that is going away.
    _closing = true;
    _frame.Reset();
    // Unfinished requests fail (their sources break) once curl no longer knows them.
    auto transfers = std::move(_transfers);
    _transfers.clear();
    for (auto& [easy, transfer] : transfers) curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer->easy);
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
    _multi = nullptr;
    transfers.clear();
}

Async<HttpResponse> CurlHttpClient::Send(HttpRequest request)
{
    if (_closing) return Async<HttpResponse>::FromResult(HttpResponse::Failure("The HTTP client was closed."));
    auto transfer = std::make_unique<Transfer>();
    transfer->maxBytes = _settings.maxResponseBytes;
    CURL* easy = curl_easy_init();
    if (!easy) return Async<HttpResponse>::FromResult(HttpResponse::Failure("Can't start an HTTP transfer."));
    transfer->easy = easy;

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _settings.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, _settings.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());

    switch (request.method) {
    case HttpMethod::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
    case HttpMethod::Post: curl_easy_setopt(easy, CURLOPT_POST, 1L); break;
    case HttpMethod::Delete: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
    }
    // Curl keeps the POSTFIELDS pointer without copying the bytes, so the body moves into the
    // transfer before its address is taken.
    transfer->requestBody = std::move(request.body);
    if (request.method != HttpMethod::Get) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->requestBody.size()));
    }

    for (const auto& [name, value] : request.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    // Curl would add a form content type to a POST and wait for "100 Continue" on big bodies;
    // a request carries exactly the headers it was given.
    if (!request.FindHeader("Content-Type")) transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK)
        return Async<HttpResponse>::FromResult(HttpResponse::Failure("Can't start an HTTP transfer."));
    Async<HttpResponse> result = transfer->source.GetAsync();
    _transfers.emplace(easy, std::move(transfer));
    // Start connecting now rather than a frame later.
    int running = 0;
    // A transfer that ends during this call is still completed by a later Poll, so the caller gets
    // the async before its result is set.
    curl_multi_perform(static_cast<CURLM*>(_multi), &running);
    return result;
}

void CurlHttpClient::Poll(double maxWaitSeconds)
{
    if (!_multi) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    CompleteFinished();
    if (!_transfers.empty() && maxWaitSeconds > 0) {
        // Rounding up keeps a short wait from becoming none: 0.0004 s gives 1 ms, and a frame of
        // 0.01667 s gives 17 ms.
        int waitMs = static_cast<int>(std::ceil(maxWaitSeconds * 1000.0));
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
        curl_multi_perform(multi, &running);
        CompleteFinished();
    }
}

void CurlHttpClient::CompleteFinished()
{
    auto* multi = static_cast<CURLM*>(_multi);
    std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = _transfers.find(message->easy_handle);
        if (it == _transfers.end()) continue;
        // The result code is copied out now because curl's message does not outlive the handle's
        // removal below.
        finished.emplace_back(std::move(it->second), message->data.result);
        _transfers.erase(it);
    }
    // Completions run their continuations, which may send again: finish after the sweep.
    for (auto& [transfer, code] : finished) {
        curl_multi_remove_handle(multi, transfer->easy);
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response;
        // CURLE_OK means a reply arrived in full, whatever its status; a 404 takes this branch and
        // gets its error from FromStatus.
        if (code == CURLE_OK) {
            response = HttpResponse::FromStatus(status, std::move(transfer->responseBody));
        } else {
            // The size limit comes first because curl itself would report just a write error; its
            // detailed buffer is preferred to the generic text for the code.
            std::string text = transfer->tooLarge ? "The reply is larger than " + std::to_string(transfer->maxBytes) + " bytes."
                               : transfer->errorBuffer[0] ? std::string(transfer->errorBuffer)
                                                          : std::string(curl_easy_strerror(code));
            response = HttpResponse::Failure(std::move(text), status);
        }
        transfer->source.SetResult(std::move(response));
    }
}

} // namespace Engine
