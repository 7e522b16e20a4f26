#pragma once

#include "game/Services/MobileGameServices/CloudSaveConflictResolveContext.h"
#include "game/Services/MobileGameServices/CloudSaveConflictResolveResult.h"

namespace DragRacing::Services::MobileGameServices {

// Decides which save wins from the snapshot lineage: the first rule that applies. A cloud save
// that can't be used (newer, unreadable, or whose metadata names another snapshot) is never
// taken or overwritten without the player.
class CloudSaveConflictResolver final {
public:
    CloudSaveConflictResolveResult Resolve(const CloudSaveConflictResolveContext* context) const;
};

} // namespace DragRacing::Services::MobileGameServices
