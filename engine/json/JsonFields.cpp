/*
 * Writes and reads single members of JSON records, with one Put and one Get overload for each
 * value form. The Get overloads find their value through Member, check its JSON type and assign
 * the result only once it is accepted, so a refused value leaves the target as it was. Missing and
 * null are different cases: missing changes nothing, while null empties the targets that have an
 * empty state and is an error for plain numbers, booleans and dates. Number checks sit in
 * ToUInt64, ToInt64 and ToInt32, which also serve bare values.
 */
#include "engine/json/JsonFields.h"

#include <limits>

#include "engine/io/Base64.h"

namespace Engine {

namespace {
// Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
std::string Quote(std::string_view name)
{
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '\'';
    quoted += name;
    quoted += '\'';
    return quoted;
}

// Throws in every case, and [[noreturn]] tells the compiler so. Callers can go on as if the check
// had passed, and ToUInt64 can end with this call instead of a return.
[[noreturn]] void Mismatch(std::string_view what, const char* expected)
{
    throw JsonParseError(Quote(what) + ": expected " + expected);
}
} // namespace

// Gives nullptr for a missing member but a valid pointer for one that holds null, which is how the
// Get overloads tell the two apart. The pointer leads into j and must not outlive it or a change
// to its members.
const JsonFields::Json* JsonFields::Member(const Json& j, const char* name)
{
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

// Call this before reading a record: find on an array or a number matches nothing, so the wrong
// kind of value would otherwise look like a record with all its members missing.
void JsonFields::RequireObject(const Json& j, std::string_view record)
{
    if (!j.is_object()) throw JsonParseError(std::string(record) + ": expected a JSON object, found " + j.type_name());
}

void JsonFields::Put(Json& j, const char* name, const std::optional<std::string>& value)
{
    // Both branches are wrapped in Json because the conditional operator needs one common type.
    j[name] = value ? Json(*value) : Json(nullptr);
}

void JsonFields::Put(Json& j, const char* name, const std::optional<std::uint64_t>& value)
{
    j[name] = value ? Json(*value) : Json(nullptr);
}

void JsonFields::Put(Json& j, const char* name, const std::optional<std::vector<std::uint8_t>>& bytes)
{
    // Bytes that are present but empty still go through Encode, so they stay distinct from absent
    // ones.
    j[name] = bytes ? Json(Base64::Encode(*bytes)) : Json(nullptr);
}

void JsonFields::Put(Json& j, const char* name, const std::optional<std::vector<std::uint64_t>>& ids)
{
    if (!ids) {
        j[name] = nullptr;
        return;
    }
    // Starts as an explicit array, since a default Json is null and an empty list would then be
    // written like an absent one.
    Json array = Json::array();
    for (std::uint64_t id : *ids) array.push_back(id);
    j[name] = std::move(array);
}

void JsonFields::Put(Json& j, const char* name, const std::optional<TimeSpan>& span)
{
    j[name] = span ? Json(span->ToString()) : Json(nullptr);
}

void JsonFields::Put(Json& j, const char* name, DateTime moment)
{
    // A local time is converted to UTC first. Any other kind skips the conversion and is just
    // marked as UTC, so a moment of unspecified kind must already hold a UTC reading.
    j[name] = DateTime::SpecifyKind(moment.Kind() == DateTimeKind::Local ? moment.ToUniversalTime() : moment,
                                    DateTimeKind::Utc)
                  .ToIso8601();
}

void JsonFields::Put(Json& j, const char* name, const std::optional<DateTime>& moment)
{
    if (moment)
        Put(j, name, *moment);
    else
        j[name] = nullptr;
}

void JsonFields::Get(const Json& j, const char* name, std::string& out)
{
    const Json* value = Member(j, name);
    if (!value) return;
    if (value->is_null()) {
        // A plain string can't be absent, so null becomes the empty text.
        out.clear();
        return;
    }
    if (!value->is_string()) Mismatch(name, "a string");
    out = value->get<std::string>();
}

void JsonFields::Get(const Json& j, const char* name, std::optional<std::string>& out)
{
    const Json* value = Member(j, name);
    if (!value) return;
    if (value->is_null()) {
        // Null overrides a value the caller had put in beforehand, unlike a missing member, which
        // leaves it.
        out.reset();
        return;
    }
    if (!value->is_string()) Mismatch(name, "a string");
    out = value->get<std::string>();
}

void JsonFields::Get(const Json& j, const char* name, bool& out)
{
    const Json* value = Member(j, name);
    if (!value) return;
    // Null is refused here too, as a bool has no empty state.
    if (!value->is_boolean()) Mismatch(name, "true or false");
    out = value->get<bool>();
}

std::uint64_t JsonFields::ToUInt64(const Json& value, std::string_view what)
{
    // The parser keeps non-negative integers as unsigned and everything with a fraction or an
    // exponent as a double; a double is never accepted, so no value is silently rounded.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    // Unsigned values have returned already, so what is left here is negative, such as -3.
    // Fractions, other types and integers too large for 64 bits, which the parser turns into
    // doubles, go on to the message below.
    if (value.is_number_integer()) Mismatch(what, "a whole number of at least 0");
    Mismatch(what, "a whole number from 0 to 18446744073709551615");
}

std::int64_t JsonFields::ToInt64(const Json& value, std::string_view what)
{
    // Unsigned values are handled apart because reading one above the signed maximum as int64
    // would wrap: 9223372036854775808 would come out negative.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Mismatch(what, "a whole number within the signed 64-bit range");
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    Mismatch(what, "a whole number within the signed 64-bit range");
}

std::int32_t JsonFields::ToInt32(const Json& value, std::string_view what)
{
    // True for signed and unsigned integers alike. Anything else skips ToInt64, so that the error
    // names the 32-bit range.
    const bool whole = value.is_number_integer();
    const std::int64_t v = whole ? ToInt64(value, what) : 0;
    // 3000000000 passes ToInt64 and is refused here, whereas a value beyond 64-bit signed range
    // has already failed there with that method's message.
    if (!whole || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        Mismatch(what, "a whole number within the signed 32-bit range");
    return static_cast<std::int32_t>(v);
}

void JsonFields::Get(const Json& j, const char* name, std::int32_t& out)
{
    // A member that holds null is handed on as well and ends in a mismatch.
    if (const Json* value = Member(j, name)) out = ToInt32(*value, name);
}

void JsonFields::Get(const Json& j, const char* name, std::int64_t& out)
{
    if (const Json* value = Member(j, name)) out = ToInt64(*value, name);
}

void JsonFields::Get(const Json& j, const char* name, std::uint64_t& out)
{
    if (const Json* value = Member(j, name)) out = ToUInt64(*value, name);
}

void JsonFields::Get(const Json& j, const char* name, std::optional<std::uint64_t>& out)
{
    const Json* value = Member(j, name);
    if (!value) return;
    // Null must be caught before ToUInt64, which would refuse it.
    if (value->is_null())
        out.reset();
    else
        out = ToUInt64(*value, name);
}

void JsonFields::Get(const Json& j, const char* name, std::optional<std::vector<std::uint8_t>>& out)
{
    const Json* value = Member(j, name);
    if (!value) return;
    if (value->is_null()) {
        out.reset();
        return;
    }
    if (!value->is_string()) Mismatch(name, "a Base64 string");
    // get_ref borrows the string inside the JSON value instead of copying it, which is possible
    // only after the type check above.
    auto bytes = Base64::Decode(value->get_ref<const std::string&>());
    if (!bytes) Mismatch(name, "a Base64 string");
    out = std::move(*bytes);
}

void JsonFields::Get(const Json& j, const char* name, std::optional<std::vector<std::uint64_t>>& out)
{
    const Json* value = Member(j, name);
    if (!value) return;
    if (value->is_null()) {
        out.reset();
        return;
    }
    if (!value->is_array()) Mismatch(name, "an array of whole numbers");
    // Filled on the side, so one bad element throws before the caller's list is touched. The error
    // names the member, not the position of the element.
    std::vector<std::uint64_t> ids;
    ids.reserve(value->size());
    for (const Json& item : *value) ids.push_back(ToUInt64(item, name));
    out = std::move(ids);
}

void JsonFields::Get(const Json& j, const char* name, std::optional<TimeSpan>& out)
{
    const Json* value = Member(j, name);
    if (!value) return;
    if (value->is_null()) {
        out.reset();
        return;
    }
    if (!value->is_string()) Mismatch(name, "a time span text");
    // Two checks with two messages: the one above is for a value that isn't text, the one below
    // for text that doesn't parse.
    auto span = TimeSpan::TryParse(value->get_ref<const std::string&>());
    if (!span) Mismatch(name, "a time span of the form [d.]hh:mm:ss[.fffffff]");
    out = *span;
}

// Reports failure as an empty result rather than an exception, so the caller chooses the message.
std::optional<DateTime> JsonFields::ParseDateTimeWithOffset(std::string_view text)
{
    auto moment = DateTime::ParseIso8601(text);
    // Without an offset the text names no moment, only a wall-clock reading somewhere.
    if (!moment || moment->Kind() != DateTimeKind::Utc) return std::nullopt;
    return moment;
}

void JsonFields::Get(const Json& j, const char* name, DateTime& out)
{
    const Json* value = Member(j, name);
    if (!value) return;
    // Null fails this test as well; the optional overload takes it out before coming here.
    if (!value->is_string()) Mismatch(name, "an ISO 8601 date-time with an offset");
    auto moment = ParseDateTimeWithOffset(value->get_ref<const std::string&>());
    if (!moment) Mismatch(name, "an ISO 8601 date-time with an offset");
    out = *moment;
}

void JsonFields::Get(const Json& j, const char* name, std::optional<DateTime>& out)
{
    const Json* value = Member(j, name);
    if (!value) return;
    if (value->is_null()) {
        out.reset();
        return;
    }
    // Read into a local through the plain overload, so both accept the same texts and a throw
    // leaves out unchanged.
    DateTime moment;
    Get(j, name, moment);
    out = moment;
}

} // namespace Engine
