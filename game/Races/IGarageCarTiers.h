#pragma once

#include "game/Cars/CarTier.h"

namespace DragRacing::Races {

// What the tournament providers ask of the garage: whether the player owns any car of a tier.
// The garage's start-up registers an answer under this type in the Application scope; without
// one no tier is open.
class IGarageCarTiers {
public:
    virtual ~IGarageCarTiers() = default;
    virtual bool AnyCar(Cars::CarTier carTier) const = 0;
};

} // namespace DragRacing::Races
