/*
 * Renders a table entry by putting the text of its variables in place of the braces, afresh on
 * each call. A new key or a change in a held variable raises this string's own OnValueChanged. As
 * a string can be a variable of another, such a change travels outwards through nested strings to
 * whoever listens to the outermost.
 */
#include "engine/ui/LocalizedString.h"

#include <algorithm>

#include "engine/ui/StringTable.h"

namespace Engine {

void LocalizedString::SetKey(std::string key)
{
    if (key == _key) return;
    _key = std::move(key);
    OnValueChanged.Raise();
}

LocalizedVariable* LocalizedString::Find(std::string_view name) const
{
    for (const auto& entry : _variables)
        if (entry.name == name) return entry.variable.get();
    return nullptr;
}

void LocalizedString::Add(std::string name, std::shared_ptr<LocalizedVariable> variable)
{
    // The old entry goes first, so passing null just removes the name. The string can't hold
    // itself directly, as rendering it would then recurse without end.
    Remove(name);
    if (!variable || variable.get() == this) return;
    Entry entry{std::move(name), std::move(variable), {}};
    // The subscription is kept in the entry beside its variable, so erasing the entry drops both.
    entry.subscription = entry.variable->OnValueChanged.SubscribeScoped([this] { OnValueChanged.Raise(); });
    _variables.push_back(std::move(entry));
    OnValueChanged.Raise();
}

void LocalizedString::Remove(std::string_view name)
{
    std::erase_if(_variables, [&](const Entry& e) { return e.name == name; });
}

std::string LocalizedString::ToText(std::string_view) const { return GetLocalizedString(); }

std::string LocalizedString::GetLocalizedString() const
{
    const std::string* entry = StringTable::Current().Find(_key);
    // A missing key takes the same path as found text, so braces in the key are filled in too.
    const std::string_view text = entry ? std::string_view(*entry) : std::string_view(_key);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t open = text.find('{', i);
        if (open == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, open - i));
        const size_t close = text.find('}', open);
        // An opening brace that is never closed is copied with all that follows it.
        if (close == std::string_view::npos) {
            out.append(text.substr(open));
            break;
        }
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        // Splits at the first colon: "{price:0.#}" gives the name "price" and the format "0.#".
        // Inserted text isn't scanned again for braces.
        const size_t colon = inside.find(':');
        const std::string_view name = inside.substr(0, colon);
        const std::string_view format = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        if (const LocalizedVariable* variable = Find(name)) out.append(variable->ToText(format));
        else out.append(text.substr(open, close - open + 1));
        i = close + 1;
    }
    return out;
}

} // namespace Engine
