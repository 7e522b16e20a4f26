#include "framework/Core/ContentReader.h"

#include <cmath>

#include "engine/core/Format.h"

namespace Korrin::Core {

ContentReader::ContentReader(std::string file, std::string list, std::string id)
    : _file(std::move(file)), _list(std::move(list)), _id(std::move(id))
{}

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
    if (!_id.empty()) where += (_id.front() == '[' ? " " : ", id ") + _id;
    return ContentError(where + ": " + what + ".");
}

void ContentReader::Fail(const std::string& what) const { throw Error(what); }

ContentReader::Json::const_iterator ContentReader::Find(const Json& json, std::string_view key)
{
    if (!json.is_object()) return json.end();
    return json.find(key);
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
    Require(value >= min && value <= max, std::string(key) + Engine::Format(" lies outside {0}..{1}", min, max));
    return value;
}

} // namespace Korrin::Core
