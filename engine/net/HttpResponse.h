#pragma once

#include <string>

namespace Engine {

// How an exchange ended. A failed one carries the client's error text: the transport's
// (no connection, name or TLS failure, time-out) or, for a status of 400 or more, "HTTP " and
// the status. statusCode is 0 when no response arrived.
struct HttpResponse {
    long statusCode = 0;
    std::string body;
    std::string error;

    bool Succeeded() const { return error.empty() && statusCode > 0 && statusCode < 400; }

    static HttpResponse FromStatus(long status, std::string body);
    static HttpResponse Failure(std::string error, long status = 0);
};

} // namespace Engine
