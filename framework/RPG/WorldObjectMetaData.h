#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/RPG/IPickUpHandler.h"
#include "framework/RPG/IPickUpValidator.h"

namespace Korrin::RPG::Items {

// How an item definition exists in the world: the object it is shown by and how it is picked up.
class WorldObjectMetaData {
public:
    virtual ~WorldObjectMetaData() = default;

    // A scene object; set by the scene that offers it (content files can't hold one).
    Engine::Ref<Engine::GameObject> Template;
    bool AutomaticPickup = false;
    std::shared_ptr<IPickUpValidator> PickUpValidator; // optional
    std::shared_ptr<IPickUpHandler> PickUpHandler;     // optional
};

} // namespace Korrin::RPG::Items
