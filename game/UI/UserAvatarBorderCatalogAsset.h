#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/UI/UserAvatarBorderDefinition.h"

namespace DragRacing::UI {

// The avatar borders; a border's id is its position in the list (an entry may be missing).
class UserAvatarBorderCatalogAsset {
public:
    using BorderList = std::vector<std::shared_ptr<UserAvatarBorderDefinition>>;

    const BorderList& Borders() const { return _borders; }
    std::int32_t Count() const { return static_cast<std::int32_t>(_borders.size()); }
    // An id from 0 to Count - 1: that definition, and whether it is present.
    bool TryGetBorder(std::int32_t borderId, std::shared_ptr<UserAvatarBorderDefinition>& definition) const
    {
        definition = borderId >= 0 && borderId < Count() ? _borders[static_cast<size_t>(borderId)] : nullptr;
        return definition != nullptr;
    }

    // Content values.
    BorderList _borders;
};

} // namespace DragRacing::UI
