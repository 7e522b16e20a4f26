#pragma once

#include <memory>

#include "framework/Core/Pawn.h"
#include "game/Cars/CarData.h"

namespace DragRacing::Actors {

// A race car; the race's set-up tasks store its car before it initialises.
class CarPawn : public Korrin::Core::Pawn {
public:
    std::shared_ptr<Cars::CarData> CarData;
};

} // namespace DragRacing::Actors
