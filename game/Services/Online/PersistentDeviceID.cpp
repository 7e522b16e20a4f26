#include "game/Services/Online/PersistentDeviceID.h"

#include "engine/io/Guid.h"
#include "framework/Storage/PreferencesStorage.h"

namespace DragRacing::Services::Online {

using Korrin::Storage::PreferencesStorage;

std::string PersistentDeviceID::GetID()
{
    if (!PreferencesStorage::HasKey(Key)) PreferencesStorage::SavetoString(Key, Engine::Guid::NewGuidText());
    return PreferencesStorage::LoadFromString(Key).value_or("");
}

void PersistentDeviceID::SetID(const std::string& deviceId)
{
    if (deviceId.empty()) return;
    PreferencesStorage::SavetoString(Key, deviceId);
}

} // namespace DragRacing::Services::Online
