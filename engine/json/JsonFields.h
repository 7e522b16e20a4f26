#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/json/JsonParseError.h"

namespace Engine {

// The value forms every JSON record uses, written and read one member at a time so members
// keep their declared order. Writing puts every member, absent ones as null. Reading leaves a
// missing member at its default, ignores unknown ones and throws JsonParseError for a value
// of the wrong form; numbers are exact 64-bit integers, never rounded through a double.
class JsonFields final {
public:
    using Json = nlohmann::ordered_json;

    static void Put(Json& j, const char* name, const std::string& value) { j[name] = value; }
    static void Put(Json& j, const char* name, const std::optional<std::string>& value);
    static void Put(Json& j, const char* name, bool value) { j[name] = value; }
    static void Put(Json& j, const char* name, std::int64_t value) { j[name] = value; }
    static void Put(Json& j, const char* name, std::uint64_t value) { j[name] = value; }
    static void Put(Json& j, const char* name, const std::optional<std::uint64_t>& value);
    // Bytes as standard Base64 with "=" fill; absent bytes as null.
    static void Put(Json& j, const char* name, const std::optional<std::vector<std::uint8_t>>& bytes);
    static void Put(Json& j, const char* name, const std::optional<std::vector<std::uint64_t>>& ids);
    // "[d.]hh:mm:ss[.fffffff]"; absent as null.
    static void Put(Json& j, const char* name, const std::optional<TimeSpan>& span);
    // ISO 8601 with the offset (UTC, "Z").
    static void Put(Json& j, const char* name, DateTime moment);
    static void Put(Json& j, const char* name, const std::optional<DateTime>& moment);
    static void Put(Json& j, const char* name, const char* value) = delete; // would become a bool

    static void Get(const Json& j, const char* name, std::string& out);
    static void Get(const Json& j, const char* name, std::optional<std::string>& out);
    static void Get(const Json& j, const char* name, bool& out);
    static void Get(const Json& j, const char* name, std::int32_t& out);
    static void Get(const Json& j, const char* name, std::int64_t& out);
    static void Get(const Json& j, const char* name, std::uint64_t& out);
    static void Get(const Json& j, const char* name, std::optional<std::uint64_t>& out);
    static void Get(const Json& j, const char* name, std::optional<std::vector<std::uint8_t>>& out);
    static void Get(const Json& j, const char* name, std::optional<std::vector<std::uint64_t>>& out);
    static void Get(const Json& j, const char* name, std::optional<TimeSpan>& out);
    static void Get(const Json& j, const char* name, DateTime& out);
    static void Get(const Json& j, const char* name, std::optional<DateTime>& out);
    // An array of records (each read by its own from_json) or of untyped values.
    template <class T>
    static void Get(const Json& j, const char* name, std::vector<T>& out)
    {
        const Json* value = Member(j, name);
        if (!value || value->is_null()) return;
        if (!value->is_array()) throw JsonParseError(std::string("'") + name + "': expected an array");
        std::vector<T> items;
        items.reserve(value->size());
        for (const Json& item : *value) items.push_back(item.get<T>());
        out = std::move(items);
    }
    // A nested record (read by its own from_json); null leaves the default.
    template <class T>
    static void GetRecord(const Json& j, const char* name, T& out)
    {
        const Json* value = Member(j, name);
        if (!value || value->is_null()) return;
        out = value->get<T>();
    }

    // The value forms on their own, for callers that hold a bare value.
    static std::uint64_t ToUInt64(const Json& value, std::string_view what);
    static std::int64_t ToInt64(const Json& value, std::string_view what);
    static std::int32_t ToInt32(const Json& value, std::string_view what);
    static std::optional<DateTime> ParseDateTimeWithOffset(std::string_view text);

    // A record must be a JSON object.
    static void RequireObject(const Json& j, std::string_view record);

private:
    static const Json* Member(const Json& j, const char* name);
};

} // namespace Engine
