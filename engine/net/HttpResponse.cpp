/*
 * Builds both outcomes of an exchange: a 404 keeps its body and gains the error "HTTP 404", while
 * a 302 leaves error empty and so counts as succeeded.
 */
#include "engine/net/HttpResponse.h"

namespace Engine {

HttpResponse HttpResponse::FromStatus(long status, std::string body)
{
    HttpResponse response;
    response.statusCode = status;
    response.body = std::move(body);
    if (status >= 400) response.error = "HTTP " + std::to_string(status);
    return response;
}

HttpResponse HttpResponse::Failure(std::string error, long status)
{
    HttpResponse response;
    response.statusCode = status;
    response.error = std::move(error);
    return response;
}

} // namespace Engine
