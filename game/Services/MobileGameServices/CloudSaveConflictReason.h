/*
 * Lists the causes a cloud save conflict can have, Unknown being zero.
 */
#pragma once

namespace DragRacing::Services::MobileGameServices {

enum class CloudSaveConflictReason { Unknown = 0, MissingMetadata = 1, InvalidCloudVersion = 2, UserChanged = 3 };

} // namespace DragRacing::Services::MobileGameServices
