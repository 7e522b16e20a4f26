/*
 * Names the object pool that pairs item entities with world pawns, passing itself as the last
 * template argument.
 */
#pragma once

#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemWorldObjectPawn.h"
#include "framework/RPG/RPGObjectPoolOf.h"

namespace Korrin::RPG {

class ItemWorldObjectRPGObjectPool : public RPGObjectPoolOf<Items::ItemEntity, Items::ItemWorldObjectPawn, ItemWorldObjectRPGObjectPool> {};

} // namespace Korrin::RPG
