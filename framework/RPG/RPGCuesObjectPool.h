/*
 * Binds the generic object pool to cue records as keys and cue notifies as pooled objects.
 */
#pragma once

#include "framework/RPG/RPGCueEntity.h"
#include "framework/RPG/RPGCueNotify.h"
#include "framework/RPG/RPGObjectPoolOf.h"

namespace Korrin::RPG {

class RPGCuesObjectPool : public RPGObjectPoolOf<RPGCueEntity, RPGCueNotify, RPGCuesObjectPool> {};

} // namespace Korrin::RPG
