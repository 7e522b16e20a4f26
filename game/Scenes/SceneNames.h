#pragma once

namespace DragRacing::Scenes {

// The first scene; the restart after a cloud-save replacement loads it by this name too.
inline constexpr const char* LoaderScene = "Loader";
// The main menu, loaded when the Loader is done and when a race is left.
inline constexpr const char* MenuScene = "MainMenu";

} // namespace DragRacing::Scenes
