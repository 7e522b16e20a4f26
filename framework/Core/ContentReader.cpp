/*
 * Turns JSON values into checked C++ values and failures into errors that carry their place. A
 * reader is an immutable position, and List, Record and Position return new readers instead of
 * moving the current one. The typed reads in the header find the member, then send integers
 * through Whole and floating values through Real before narrowing them to the requested type.
 */
#include "framework/Core/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace Korrin::Core {

ContentReader::ContentReader(std::string file, std::string list, std::string id)
    : _file(std::move(file)), _list(std::move(list)), _id(std::move(id))
{}

// The record id isn't carried over, since it belongs to the old list.
ContentReader ContentReader::List(std::string list) const { return ContentReader(_file, std::move(list)); }

ContentReader ContentReader::Record(std::string id) const { return ContentReader(_file, _list, std::move(id)); }

ContentReader ContentReader::Position(std::size_t index) const
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string id(1, '[');
    id += std::to_string(index);
    id += ']';
    return Record(std::move(id));
}

ContentError ContentReader::Error(const std::string& what) const
{
    std::string where = "Content file " + _file;
    if (!_list.empty()) where += ", " + _list;
    // A position follows the list directly, as in "Cars [2]", while an id reads "Cars, id 3".
    if (!_id.empty()) where += (_id.front() == '[' ? " " : ", id ") + _id;
    return ContentError(where + ": " + what + ".");
}

void ContentReader::Fail(const std::string& what) const { throw Error(what); }

ContentReader::Json::const_iterator ContentReader::Find(const Json& json, std::string_view key)
{
    // A non-object counts as having no members: Required reports the member missing and Optional
    // returns its fallback.
    if (!json.is_object()) return json.end();
    return json.find(key);
}

std::int64_t ContentReader::Whole(const Json& value, std::string_view key, std::int64_t min, std::uint64_t max) const
{
    const std::string name(key);
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        Require(number <= max, name + " is out of range");
        // A 64-bit unsigned value above the signed maximum wraps negative here, and Convert's cast
        // back to the unsigned type restores it.
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // The sign is tested before the cast, because -1 as unsigned would become the largest
        // 64-bit value.
        Require(number >= min && (number < 0 || static_cast<std::uint64_t>(number) <= max), name + " is out of range");
        return number;
    }
    const double number = value.get<double>();
    // 3.0 is accepted as 3, while 3.5 is refused rather than cut.
    Require(std::isfinite(number) && number == std::trunc(number), name + " is not a whole number");
    // Compared as doubles: the bounds are powers of two or one below, so the test is exact at the edge.
    const double above = std::min(static_cast<double>(max) + 1.0, 0x1p63);
    Require(number >= static_cast<double>(min) && number < above, name + " is out of range");
    return static_cast<std::int64_t>(number);
}

double ContentReader::Real(const Json& value, double max)
{
    const double number = value.get<double>();
    // For a float member, 1e39 becomes infinity and -1e39 negative infinity.
    if (std::isfinite(number) && std::fabs(number) > max) return std::copysign(std::numeric_limits<double>::infinity(), number);
    return number;
}

float ContentReader::Finite(const Json& json, std::string_view key, float fallback) const
{
    const float value = Optional<float>(json, key, fallback);
    Require(std::isfinite(value), std::string(key) + " is not a finite number");
    return value;
}

float ContentReader::InRange(const Json& json, std::string_view key, float fallback, float min, float max) const
{
    const float value = Finite(json, key, fallback);
    // The fallback is tested as well, so an absent member fails if its fallback lies outside the
    // range.
    Require(value >= min && value <= max, std::string(key) + Engine::Format(" lies outside {0}..{1}", min, max));
    return value;
}

} // namespace Korrin::Core
