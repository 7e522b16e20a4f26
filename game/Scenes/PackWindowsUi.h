#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "game/Cars/CarPackCollection.h"

namespace DragRacing::Scenes {

// The pack collection window (every pack of the collection as cards) and the expansion-packs
// window (a car's offer with its expansion packs), placed in the window manager's pool.
void BuildPackWindows(Engine::GameObject& pool, std::shared_ptr<Cars::CarPackCollection> collection);

} // namespace DragRacing::Scenes
