/*
 * Gives the dictionary from actor pointers to 32-bit integers its own type.
 */
#pragma once

#include <cstdint>

#include "framework/Architecture/VantorDictionary.h"

namespace Korrin::Core {

class Actor;

class ActorIntDictionary : public Architecture::VantorDictionary<Actor*, std::int32_t> {};

} // namespace Korrin::Core
