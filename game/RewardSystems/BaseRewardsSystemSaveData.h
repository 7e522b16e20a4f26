#pragma once

#include <cstdint>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace DragRacing::RewardSystems {

// A reward track's points and, per tier, which slots were claimed (bit 0 free, bit 1 bonus).
class BaseRewardsSystemSaveData {
public:
    static constexpr std::int32_t SerializeVersion = 0;

    std::int32_t Version = 0;
    std::int32_t Points = 0;
    std::vector<std::uint8_t> TiersClaimMask;

    virtual ~BaseRewardsSystemSaveData() = default;

    virtual void Serialize(Engine::BinaryWriter& writer) const;
    static BaseRewardsSystemSaveData Load(Engine::BinaryReader& reader);

protected:
    void SerializeTrack(Engine::BinaryWriter& writer) const;
    void LoadTrack(Engine::BinaryReader& reader);
};

} // namespace DragRacing::RewardSystems
