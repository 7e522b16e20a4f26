/*
 * Queues each request with an unanswered source and completes the whole queue in sending order
 * when a frame begins. Without a current runtime at construction there is no subscription, so
 * nothing is delivered.
 */
#include "engine/net/FakeHttpClient.h"

#include "engine/core/Runtime.h"

namespace Engine {

FakeHttpClient::FakeHttpClient()
{
    if (auto* runtime = Runtime::TryCurrent()) _frame = runtime->OnFrameBegin.SubscribeScoped([this] { Deliver(); });
}

Async<HttpResponse> FakeHttpClient::Send(HttpRequest request)
{
    _requests.push_back(request);
    PendingReply pending{std::move(request), {}};
    Async<HttpResponse> result = pending.source.GetAsync();
    _pending.push_back(std::move(pending));
    return result;
}

void FakeHttpClient::Deliver()
{
    if (HoldReplies && !_released) return;
    // While replies are held, one Release covers one delivery; later requests wait again.
    _released = false;
    // Only what was sent before this frame; requests sent by continuations wait a frame.
    auto due = std::move(_pending);
    _pending.clear();
    for (auto& pending : due) {
        HttpResponse response = Respond ? Respond(pending.request) : HttpResponse::FromStatus(404, "");
        pending.source.SetResult(std::move(response));
    }
}

} // namespace Engine
