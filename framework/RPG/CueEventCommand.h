/*
 * Bundles a cue's tag, event and parameters into one value that shares ownership of the tag and
 * the parameters.
 */
#pragma once

#include <memory>

#include "framework/RPG/RPGCueEvent.h"
#include "framework/RPG/RPGCueParameters.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG {

struct CueEventCommand {
    std::shared_ptr<RPGTagEntity> Tag;
    RPGCueEvent Evnt = RPGCueEvent::OnActive;
    std::shared_ptr<RPGCueParameters> Parameters;
};

} // namespace Korrin::RPG
