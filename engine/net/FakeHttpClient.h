#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/net/IHttpClient.h"

namespace Engine {

// A scripted HTTP client for tests. Every request is recorded; its reply comes from Respond,
// asked when the reply is delivered at the start of the next frame (so a test can change the
// script in between), unless replies are held, in which case they wait for Release.
class FakeHttpClient final : public IHttpClient {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    FakeHttpClient();

    Async<HttpResponse> Send(HttpRequest request) override;

    Handler Respond; // unset: 404
    bool HoldReplies = false;
    // Lets held replies go out at the next frame.
    void Release() { _released = true; }

    const std::vector<HttpRequest>& Requests() const { return _requests; }
    std::size_t Pending() const { return _pending.size(); }
    void ClearRequests() { _requests.clear(); }

private:
    struct PendingReply {
        HttpRequest request;
        AsyncSource<HttpResponse> source;
    };

    void Deliver();

    std::vector<HttpRequest> _requests;
    std::deque<PendingReply> _pending;
    bool _released = false;
    ScopedSubscription _frame;
};

} // namespace Engine
