#pragma once

namespace DragRacing::Scenes {

// The first scene; the restart after a cloud-save replacement loads it by this name too.
inline constexpr const char* LoaderScene = "Loader";

} // namespace DragRacing::Scenes
