/*
 * Declares the initializer that supplies the equipment object factory; the base class decides when
 * CreateInstance is called.
 */
#pragma once

#include "framework/RPG/BaseInitializeFactory.h"
#include "framework/RPG/Items/IItemEquipObjectFactory.h"

namespace Korrin::RPG::Items {

class InitializeItemEquipObjectFactory : public BaseInitializeFactory<IItemEquipObjectFactory> {
protected:
    std::shared_ptr<IItemEquipObjectFactory> CreateInstance() override;
};

} // namespace Korrin::RPG::Items
