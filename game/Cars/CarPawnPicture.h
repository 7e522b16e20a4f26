#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Cars/CarArt.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarPawn.h"
#include "game/Cars/CarVisualizer.h"

namespace DragRacing::Cars {

// Shows a race pawn's car: once the race's set-up has given the pawn its car, the car's design is
// built on the pawn's visualizer; a pawn left without a car gets a random design of the fallback.
class CarPawnPicture final : public Engine::Component {
public:
    // Builds the car picture under the pawn's object, drawn in the given sorting layer.
    static CarPawnPicture* Create(Actors::CarPawn& pawn, const CarArt& art, std::shared_ptr<CarEntity> fallback, int sortingLayer,
                                  float scale);

    Engine::Ref<Actors::CarPawn> pawn;
    Engine::Ref<CarVisualizer> visualizer;
    std::shared_ptr<CarEntity> fallback;
    // Called after each build of the pawn's car (the scene dresses the car once its parts are in).
    std::function<void(CarVisualizer&)> onBuilt;

protected:
    void OnUpdate() override;

private:
    void Refresh(CarVisualizer& vis);

    bool _shown = false;
    std::shared_ptr<CarData> _car;
};

} // namespace DragRacing::Cars
