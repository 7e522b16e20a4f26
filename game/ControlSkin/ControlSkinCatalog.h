#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Cars/IControlSkinPacks.h"
#include "game/ControlSkin/ControlSkinDefinition.h"

namespace DragRacing::ControlSkin {

// Every control skin; a skin's id is its index here, 0 the default. Header-only content.
struct ControlSkinCatalog final : Cars::IControlSkinPacks {
    std::vector<ControlSkinDefinition> Skins;

    std::optional<std::int32_t> SkinUnlockedBy(const Cars::CarPackData* pack) const override
    {
        for (std::size_t i = 0; i < Skins.size(); ++i)
            if (Skins[i].RequiredPack.get() == pack) return static_cast<std::int32_t>(i);
        return std::nullopt;
    }
};

} // namespace DragRacing::ControlSkin
