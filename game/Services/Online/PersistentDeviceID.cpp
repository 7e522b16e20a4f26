#include "game/Services/Online/PersistentDeviceID.h"

#include "engine/io/Guid.h"
#include "framework/Storage/PreferencesStorage.h"

namespace DragRacing::Services::Online {

using Korrin::Storage::PreferencesStorage;

std::string PersistentDeviceID::GetID()
{
    auto stored = PreferencesStorage::LoadFromString(Key);
    if (stored && !stored->empty()) return *stored;
    // No entry, or a damaged one (not a text, or empty): an empty id would sign in as whoever
    // else sent one, so a new id is made instead.
    std::string id = Engine::Guid::NewGuidText();
    PreferencesStorage::SavetoString(Key, id);
    return id;
}

void PersistentDeviceID::SetID(const std::string& deviceId)
{
    if (deviceId.empty()) return;
    PreferencesStorage::SavetoString(Key, deviceId);
}

} // namespace DragRacing::Services::Online
