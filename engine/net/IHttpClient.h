#pragma once

#include "engine/core/Async.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace Engine {

// Sends HTTP requests and completes each on the main loop. The operation itself never fails:
// every outcome, a transport failure included, arrives as an HttpResponse.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual Async<HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace Engine
