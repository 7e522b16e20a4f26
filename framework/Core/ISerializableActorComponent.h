#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korrin::Core {

// An actor component that takes part in the actor's saved-state blob under its id.
class ISerializableActorComponent {
public:
    virtual ~ISerializableActorComponent() = default;
    virtual std::string SerializationID() const = 0;
    // Throws (EndOfStream or std::exception) on a damaged payload; the actor logs it and the
    // component keeps its defaults, so read everything before storing any of it.
    virtual void SetSerializedData(const std::vector<std::uint8_t>& data) = 0;
    virtual std::optional<std::vector<std::uint8_t>> GetSerializedData() = 0;
};

} // namespace Korrin::Core
