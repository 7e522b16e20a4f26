/*
 * Labels the owning scene object from its location entity, tolerating a null one.
 */
#include "framework/Worlds/Location.h"

#include "engine/core/GameObject.h"

namespace Korrin::Worlds {

void Location::ApplyLocationName()
{
    GetGameObject()->SetName("Location - " + (_locationEntity ? _locationEntity->Name : std::string("Missing")));
}

} // namespace Korrin::Worlds
