#pragma once

#include <array>

#include "engine/core/Runtime.h"

namespace DragRacing::Scenes {

inline constexpr const char* RaceScene = "Race";
// The track scenes the worlds content's maps name; each is loaded on top of the race scene.
inline constexpr std::array<const char*, 3> TrackMapScenes = {"Map_Harbor", "Map_Desert", "Map_Airfield"};

// Registers the race scene and the track map scenes.
void RegisterRaceScenes(Engine::Runtime& runtime);
// True while the race scene is loaded: new cloud data must not restart the game then.
bool RaceSceneLoaded();

} // namespace DragRacing::Scenes
