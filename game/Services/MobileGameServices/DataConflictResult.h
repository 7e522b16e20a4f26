#pragma once

namespace DragRacing::Services::MobileGameServices {

// What the conflict decision says to do with the local and the cloud save.
enum class DataConflictResult { None = 0, CreateNewSave = 1, UseLocalData = 2, UseCloudData = 3, ManualResolve = 4 };

} // namespace DragRacing::Services::MobileGameServices
