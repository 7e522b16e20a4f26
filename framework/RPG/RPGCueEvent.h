/*
 * Names the moments of a cue that RPGCueNotify tells apart.
 */
#pragma once

namespace Korrin::RPG {

enum class RPGCueEvent { OnActive = 0, WhileActive = 1, Execute = 2, Removed = 3 };

} // namespace Korrin::RPG
