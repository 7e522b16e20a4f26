#pragma once

#include <string>

namespace DragRacing::Services::Online {

// The device id, the account's only credential: made once from the secure random source and
// kept in the preferences. Never logged.
class PersistentDeviceID final {
public:
    static constexpr const char* Key = "ServerFunctions_PersistentDeviceID";

    // The stored id, made and stored first when there is none (or only a damaged entry).
    static std::string GetID();
    // Stores the id; an empty one is ignored.
    static void SetID(const std::string& deviceId);
};

} // namespace DragRacing::Services::Online
