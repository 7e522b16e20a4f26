/*
 * Holds the CreateInstance bodies of both item object initializers, so their headers need only the
 * factory interfaces and not the concrete classes.
 */
#include "framework/RPG/Items/InitializeItemEquipObjectFactory.h"
#include "framework/RPG/Items/InitializeItemWorldObjectFactory.h"
#include "framework/RPG/Items/ItemEquipObjectFactory.h"
#include "framework/RPG/Items/ItemWorldObjectFactory.h"

namespace Korrin::RPG::Items {

std::shared_ptr<IItemWorldObjectFactory> InitializeItemWorldObjectFactory::CreateInstance()
{
    // The pool reference is resolved here, so _objectPool must be set beforehand.
    return std::make_shared<ItemWorldObjectFactory>(_objectPool.Get());
}

std::shared_ptr<IItemEquipObjectFactory> InitializeItemEquipObjectFactory::CreateInstance() { return std::make_shared<ItemEquipObjectFactory>(); }

} // namespace Korrin::RPG::Items
