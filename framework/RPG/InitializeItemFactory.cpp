/*
 * Supplies a new ItemFactory as the concrete object behind the IItemFactory interface.
 */
#include "framework/RPG/InitializeItemFactory.h"

#include "framework/RPG/ItemFactory.h"

namespace Korrin::RPG::Items {

std::shared_ptr<IItemFactory> InitializeItemFactory::CreateInstance()
{
    return std::make_shared<ItemFactory>();
}

} // namespace Korrin::RPG::Items
