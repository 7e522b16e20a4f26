/*
 * Applies its actions to the packs whose GetInfoType equals the collection's own, skipping empty
 * entries.
 */
#include "game/Cars/CarPackCollection.h"

#include "engine/core/Log.h"

namespace DragRacing::Cars {

void CarPackCollection::Log() const
{
    for (const auto& pack : Packs)
        if (pack && pack->GetInfoType == GetInfoType) Engine::Log::Info(pack->Title);
}

void CarPackCollection::SetToNone()
{
    // Changed packs no longer match the filter, unless it is None itself.
    for (const auto& pack : Packs)
        if (pack && pack->GetInfoType == GetInfoType) pack->GetInfoType = CarPackGetInfoType::None;
}

} // namespace DragRacing::Cars
