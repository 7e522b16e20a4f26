#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Game/CarSimulation.h"
#include "game/UI/Gameplay/INitroView.h"

namespace DragRacing::UI {

// Follows the player's nitro left; hides its view for good once the nitro is spent.
class NitroPresenter final : public Korrin::Architecture::MVP::PresenterOf<INitroView> {
public:
    // Set by the scene builder.
    Engine::Ref<CarSimulation> _simulation;

protected:
    void OnUpdate() override;
};

} // namespace DragRacing::UI
