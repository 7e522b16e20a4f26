#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"

namespace Korrin::Core {

// The checks every content loader makes on a record's values: required members, finite numbers,
// ranges and enums by name. A reader knows where it reads (the file, the list and the record's
// id), and every failure, its own or the JSON library's, is a ContentError naming all three:
// "Content file Cars.json, Cars, id 3: gearRatios must hold 1 to 12 gears."
class ContentReader final {
public:
    using Json = nlohmann::json;
    template <class E>
    using Name = std::pair<std::string_view, E>;

    explicit ContentReader(std::string file, std::string list = {}, std::string id = {});

    // The same file, another list; the same list, one record ("3" for an id, "[2]" by position).
    ContentReader List(std::string list) const;
    ContentReader Record(std::string id) const;
    ContentReader Record(std::int32_t id) const { return Record(std::to_string(id)); }
    // A record before its id is known, by its position in the list: "[2]".
    ContentReader Position(std::size_t index) const;

    [[noreturn]] void Fail(const std::string& what) const;
    void Require(bool condition, const std::string& what) const
    {
        if (!condition) Fail(what);
    }
    ContentError Error(const std::string& what) const;

    // json[key] converted to T; a missing member or one of another type is a content error.
    template <class T>
    T Required(const Json& json, std::string_view key) const
    {
        const auto it = Find(json, key);
        if (it == json.end()) Fail(std::string(key) + " is missing");
        return Convert<T>(*it, key);
    }
    // json[key] converted to T, or the fallback when the member is absent.
    template <class T>
    T Optional(const Json& json, std::string_view key, T fallback) const
    {
        const auto it = Find(json, key);
        return it == json.end() ? fallback : Convert<T>(*it, key);
    }
    // One value (a list's element, say) converted to T as a member named what would be.
    template <class T>
    T As(const Json& value, std::string_view what) const
    {
        return Convert<T>(value, what);
    }
    // A finite number (NaN and infinities are refused), or the fallback when absent.
    float Finite(const Json& json, std::string_view key, float fallback) const;
    // A finite number within [min, max], or the fallback when absent.
    float InRange(const Json& json, std::string_view key, float fallback, float min, float max) const;
    // A value named by one of the names, or the fallback when absent.
    template <class E, std::size_t N>
    E Enum(const Json& json, std::string_view key, const std::array<Name<E>, N>& names, E fallback) const
    {
        const auto it = Find(json, key);
        if (it == json.end()) return fallback;
        return EnumOf(Convert<std::string>(*it, key), key, names);
    }
    template <class E, std::size_t N>
    E EnumOf(const std::string& text, std::string_view key, const std::array<Name<E>, N>& names) const
    {
        for (const auto& [name, value] : names)
            if (text == name) return value;
        std::string known;
        for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
        Fail(std::string(key) + " '" + text + "' is not one of " + known);
    }

    // Runs a reading step here: a JSON type or member error it meets becomes a content error
    // naming this place.
    template <class F>
    decltype(auto) Guard(F&& read) const
    {
        try {
            return std::forward<F>(read)();
        } catch (const nlohmann::json::exception& error) {
            Fail(error.what());
        }
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    static Json::const_iterator Find(const Json& json, std::string_view key);
    // A number for an integer member: whole and within [min, max], or a content error (a cast of
    // a fraction or a huge value to an integer would cut it or be undefined).
    std::int64_t Whole(const Json& value, std::string_view key, std::int64_t min, std::uint64_t max) const;
    // A number for a floating member: one beyond the type's range reads as an infinity (a cast
    // would be undefined), which Finite then refuses.
    static double Real(const Json& value, double max);
    template <class T>
    T Convert(const Json& value, std::string_view key) const
    {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (value.is_number()) return static_cast<T>(Whole(value, key, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (value.is_number()) return static_cast<T>(Real(value, std::numeric_limits<T>::max()));
        } else if constexpr (IsVector<T>::value) {
            // Element by element, so each number is checked as a member of its own would be.
            if (value.is_array()) {
                T list;
                list.reserve(value.size());
                for (const Json& element : value) list.push_back(Convert<typename T::value_type>(element, key));
                return list;
            }
            Fail(std::string(key) + " is not a list");
        }
        try {
            return value.get<T>();
        } catch (const nlohmann::json::exception&) {
            Fail(std::string(key) + " has a value of the wrong type");
        }
    }

    std::string _file;
    std::string _list;
    std::string _id;
};

} // namespace Korrin::Core
