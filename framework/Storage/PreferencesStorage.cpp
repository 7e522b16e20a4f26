/*
 * Forwards typed reads and writes to the engine's current preferences store. The store is looked
 * up on each call and not kept, so a call acts on whichever one is current then. A write or a
 * Clear costs one flush, so several changes in a row flush several times.
 */
#include "framework/Storage/PreferencesStorage.h"

#include "engine/io/PreferencesStore.h"

namespace Korrin::Storage {

using Engine::PreferencesStore;

void PreferencesStorage::SaveToInt(const std::string& key, std::int32_t value)
{
    auto& store = PreferencesStore::Current();
    store.SetInt(key, value);
    store.Flush();
}

void PreferencesStorage::SaveToFloat(const std::string& key, float value)
{
    auto& store = PreferencesStore::Current();
    store.SetFloat(key, value);
    store.Flush();
}

void PreferencesStorage::SavetoString(const std::string& key, const std::string& value)
{
    auto& store = PreferencesStore::Current();
    store.SetString(key, value);
    store.Flush();
}

std::int32_t PreferencesStorage::LoadFromInt(const std::string& key)
{
    // An absent value reads as 0, just like a stored 0; a caller that must tell them apart needs
    // HasKey.
    return PreferencesStore::Current().GetInt(key).value_or(0);
}

float PreferencesStorage::LoadFromFloat(const std::string& key)
{
    return PreferencesStore::Current().GetFloat(key).value_or(0.0f);
}

std::optional<std::string> PreferencesStorage::LoadFromString(const std::string& key)
{
    return PreferencesStore::Current().GetString(key);
}

bool PreferencesStorage::HasKey(const std::string& key) { return PreferencesStore::Current().HasKey(key); }

void PreferencesStorage::Clear(const std::string& key)
{
    auto& store = PreferencesStore::Current();
    store.DeleteKey(key);
    store.Flush();
}

} // namespace Korrin::Storage
