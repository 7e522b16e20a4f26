/*
 * Looks up texts by key and raises OnChanged after each Set or Replace, even if the text is the
 * same.
 */
#include "engine/ui/StringTable.h"

#include "engine/core/Runtime.h"

namespace Engine {

StringTable& StringTable::Current() { return Runtime::Current().Global<StringTable>(); }

void StringTable::Set(std::string key, std::string text)
{
    _entries[std::move(key)] = std::move(text);
    OnChanged.Raise();
}

void StringTable::Replace(std::map<std::string, std::string, std::less<>> entries)
{
    _entries = std::move(entries);
    OnChanged.Raise();
}

// The pointer refers into the table, so do not keep it across Replace.
const std::string* StringTable::Find(std::string_view key) const
{
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

} // namespace Engine
