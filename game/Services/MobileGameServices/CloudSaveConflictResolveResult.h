/*
 * Pairs the outcome of a conflict decision with its reason; equality compares both, so results
 * with the same outcome but different reasons are unequal.
 */
#pragma once

#include "game/Services/MobileGameServices/CloudSaveConflictReason.h"
#include "game/Services/MobileGameServices/DataConflictResult.h"

namespace DragRacing::Services::MobileGameServices {

struct CloudSaveConflictResolveResult {
    DataConflictResult Result = DataConflictResult::None;
    CloudSaveConflictReason Reason = CloudSaveConflictReason::Unknown;
    bool operator==(const CloudSaveConflictResolveResult&) const = default;
};

} // namespace DragRacing::Services::MobileGameServices
