#pragma once

namespace DragRacing::Services::MobileGameServices {

// The player's answer to a conflict.
enum class CloudSaveConflictResolution { UseLocalData = 0, UseCloudData = 1 };

} // namespace DragRacing::Services::MobileGameServices
