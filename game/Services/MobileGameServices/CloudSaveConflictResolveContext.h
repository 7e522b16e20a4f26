#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/Services/MobileGameServices/CloudSaveConflictReason.h"
#include "game/Services/MobileGameServices/CloudSaveMetaData.h"

namespace DragRacing::Services::MobileGameServices {

// Everything the conflict decision reads, taken once when cloud data arrives. Absent texts are
// empty. The cloud bytes are read while it is built, so the decision knows whether they can be
// used at all.
struct CloudSaveConflictResolveContext {
    CloudSaveConflictReason Reason = CloudSaveConflictReason::Unknown;
    std::optional<CloudSaveMetaData> LocalMetaData;
    std::optional<CloudSaveMetaData> CloudMetaData;
    bool IsValidUser = false;
    bool HasLocalSaveData = false;
    bool HasCloudSaveData = false;
    bool InitialSyncDone = false;
    std::string CurrentUserId;
    std::string CachedUserId;
    std::string LocalSnapshotId;
    std::string LocalBaseCloudSnapshotId;
    std::string CloudSnapshotId;
    Engine::DateTime LocalSaveCreated;
    Engine::DateTime CloudSaveCreated;

    // What the cloud bytes themselves say (only with cloud data).
    bool CloudDataReadable = false;
    std::int32_t CloudDataVersion = 0;   // the version the bytes carry, when it can be read
    std::string CloudDataSnapshotId;     // the snapshot id inside the bytes, when readable

    bool CloudDataNewer() const { return HasCloudSaveData && CloudDataVersion > CloudSaveMetaData::NewestSaveVersion; }
};

} // namespace DragRacing::Services::MobileGameServices
