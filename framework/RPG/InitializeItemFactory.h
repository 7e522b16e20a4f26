/*
 * Binds the generic initialiser to IItemFactory, leaving CreateInstance to pick the concrete
 * class.
 */
#pragma once

#include "framework/RPG/BaseInitializeFactory.h"
#include "framework/RPG/IItemFactory.h"

namespace Korrin::RPG::Items {

class InitializeItemFactory : public BaseInitializeFactory<IItemFactory> {
protected:
    std::shared_ptr<IItemFactory> CreateInstance() override;
};

} // namespace Korrin::RPG::Items
