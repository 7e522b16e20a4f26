#include "game/Services/RedeemCodeSaveData.h"

namespace DragRacing::Services {

void RedeemCodeSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    writer.WriteInt32(SerializeVersion);
    if (!UsedCodes) {
        writer.WriteInt32(0);
        return;
    }
    writer.WriteInt32(static_cast<std::int32_t>(UsedCodes->size()));
    for (const auto& code : *UsedCodes) writer.WriteString(code);
}

RedeemCodeSaveData RedeemCodeSaveData::Load(Engine::BinaryReader& reader)
{
    RedeemCodeSaveData data;
    data.Version = reader.ReadInt32();
    auto count = reader.ReadCount(1); // a string is at least its length byte
    data.UsedCodes->reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) data.UsedCodes->push_back(reader.ReadString());
    return data;
}

} // namespace DragRacing::Services
