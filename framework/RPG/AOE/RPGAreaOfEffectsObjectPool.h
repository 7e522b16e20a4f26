/*
 * Names the pool type for area-of-effect entities and their areas; its behaviour comes from the
 * base template.
 */
#pragma once

#include "framework/RPG/RPGObjectPoolOf.h"
#include "framework/RPG/RPGAreaOfEffectEntity.h"
#include "framework/RPG/AOE/RPGAreaOfEffect.h"

namespace Korrin::RPG {

class RPGAreaOfEffectsObjectPool : public RPGObjectPoolOf<AOE::RPGAreaOfEffectEntity, AOE::RPGAreaOfEffect, RPGAreaOfEffectsObjectPool> {};

} // namespace Korrin::RPG
