/*
 * Finds a header by scanning the list in order, so the first duplicate wins.
 */
#include "engine/net/HttpRequest.h"

#include <strings.h>

namespace Engine {

const std::string* HttpRequest::FindHeader(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (::strcasecmp(key.c_str(), name.c_str()) == 0) return &value;
    return nullptr;
}

} // namespace Engine
