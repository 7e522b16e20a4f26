/*
 * Binds the generic pool to projectile definitions and projectiles, passing the class itself as
 * third template argument.
 */
#pragma once

#include "framework/RPG/RPGObjectPoolOf.h"
#include "framework/RPG/RPGProjectileEntity.h"
#include "framework/RPG/Projectiles/RPGProjectile.h"

namespace Korrin::RPG {

class RPGProjectilesObjectPool : public RPGObjectPoolOf<Projectiles::RPGProjectileEntity, Projectiles::RPGProjectile, RPGProjectilesObjectPool> {};

} // namespace Korrin::RPG
