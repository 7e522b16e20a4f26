/*
 * Binds the generic RPG pool to character entities and characters, passing itself as the third
 * template argument.
 */
#pragma once

#include "framework/RPG/RPGObjectPoolOf.h"
#include "framework/RPG/RPGCharacterEntity.h"
#include "framework/RPG/Characters/RPGCharacter.h"

namespace Korrin::RPG {

class RPGCharactersObjectPool : public RPGObjectPoolOf<Characters::RPGCharacterEntity, Characters::RPGCharacter, RPGCharactersObjectPool> {};

} // namespace Korrin::RPG
