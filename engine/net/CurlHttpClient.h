#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/core/Async.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/net/IHttpClient.h"

namespace Engine {

// HTTP over libcurl's multi interface, driven from the main loop: every frame begins with one
// poll, so replies (and whatever awaits them) come back on the main loop. TLS peers and host
// names are verified, redirects are not followed, only http and https are spoken, and every
// transfer has a connect and a total time-out. While a transfer is in flight a frame waits for
// socket activity up to one frame's length, so a headless run doesn't outrun the network.
class CurlHttpClient final : public IHttpClient {
public:
    struct Settings {
        long connectTimeoutMs = 10'000;
        long totalTimeoutMs = 30'000;
        std::size_t maxResponseBytes = 16 * 1024 * 1024;
        double maxFrameWaitSeconds = -1; // < 0: the runtime's frame length
    };

    // The current runtime's client, made on first use and dropped with the runtime.
    static std::shared_ptr<CurlHttpClient> ForRuntime();

    CurlHttpClient();
    explicit CurlHttpClient(Settings settings);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Async<HttpResponse> Send(HttpRequest request) override;

    // Moves the transfers on, waiting up to maxWaitSeconds for activity while any is in flight.
    void Poll(double maxWaitSeconds);
    std::size_t InFlight() const { return _transfers.size(); }
    Settings& Options() { return _settings; }

private:
    struct Transfer;

    void CompleteFinished();

    Settings _settings;
    void* _multi = nullptr;
    std::unordered_map<void*, std::unique_ptr<Transfer>> _transfers;
    bool _closing = false;
    ScopedSubscription _frame;
};

} // namespace Engine
