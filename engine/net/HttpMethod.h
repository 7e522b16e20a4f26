#pragma once

namespace Engine {

enum class HttpMethod { Get, Post, Delete };

// The method's name as it goes on the wire, in upper case.
inline const char* HttpMethodName(HttpMethod method)
{
    switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Delete: return "DELETE";
    }
    return "GET";
}

} // namespace Engine
