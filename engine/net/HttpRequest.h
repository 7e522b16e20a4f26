#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpMethod.h"

namespace Engine {

// One HTTP exchange to make. Headers go out in this order; a body is sent as it is.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of a header (names compared without case); nullptr when absent.
    const std::string* FindHeader(const std::string& name) const;
};

} // namespace Engine
