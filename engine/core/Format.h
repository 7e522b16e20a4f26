#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Engine {

// One argument of a composite format, converted once so the formatter is not a template.
// Numbers keep their kind: a float formats with 7 significant digits, a double with 15,
// integers exactly. Other types format through a member ToString() or a ToString(value)
// found next to the type.
class FormatArg final {
public:
    using Value = std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string_view, std::string>;

    template <class T>
    static FormatArg From(const T& value)
    {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>) {
            return FormatArg(Value(std::in_place_type<bool>, value));
        } else if constexpr (std::is_same_v<U, char>) {
            return FormatArg(Value(std::in_place_type<std::string>, 1, value));
        } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
            return FormatArg(Value(std::in_place_type<std::int64_t>, value));
        } else if constexpr (std::is_integral_v<U>) {
            return FormatArg(Value(std::in_place_type<std::uint64_t>, value));
        } else if constexpr (std::is_same_v<U, float>) {
            return FormatArg(Value(std::in_place_type<float>, value));
        } else if constexpr (std::is_floating_point_v<U>) {
            return FormatArg(Value(std::in_place_type<double>, static_cast<double>(value)));
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            return FormatArg(Value(std::in_place_type<std::string_view>, value ? std::string_view(value) : std::string_view()));
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            return FormatArg(Value(std::in_place_type<std::string_view>, std::string_view(value)));
        } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
            return FormatArg(Value(std::in_place_type<std::string>, value.ToString()));
        } else if constexpr (requires { { ToString(value) } -> std::convertible_to<std::string>; }) {
            return FormatArg(Value(std::in_place_type<std::string>, ToString(value)));
        } else {
            static_assert(sizeof(U) == 0, "Engine::Format: this argument type has no text form");
        }
    }

    const Value& Get() const { return _value; }

private:
    explicit FormatArg(Value value) : _value(std::move(value)) {}

    Value _value;
};

// Composite formatting as the game's texts are written: "{0}", "{1}", an index may repeat,
// "{{" and "}}" for braces, "{0,5}" / "{0,-5}" to pad right- or left-aligned, "{0:F2}" for a
// number format. Always the invariant culture ("." for decimals, "," between groups of three).
// Number formats: standard F, N, G (with optional precision) and D (integers only), or custom
// patterns of 0 # . , % with quoted or \-escaped literal text and ';' sections ("0.#", "#,##0.##",
// "00.000"). Rounding is half away from zero on 15 significant digits (7 for a float), so 1.005
// with "F2" reads "1.01", and a value that rounds to zero shows no minus sign.
// Throws std::invalid_argument when an index is past the arguments, the composite is malformed
// (a lone "{" or "}", a missing index) or a number format is not one of the above: these are
// programming errors in a fixed text, found by the first test that shows it.
std::string FormatComposite(std::string_view composite, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view composite, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg::From(args)...};
    return FormatComposite(composite, list);
}

// One number with a format as in "{0:format}" ("" for the default form).
std::string FormatNumber(double value, std::string_view format);

} // namespace Engine
