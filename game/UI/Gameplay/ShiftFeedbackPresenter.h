#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Game/CarSimulation.h"
#include "game/UI/Gameplay/IShiftFeedbackView.h"

namespace DragRacing::UI {

// Shows how each up-shift was judged (the first one is the launch) and logs every shift.
class ShiftFeedbackPresenter final : public Korrin::Architecture::MVP::PresenterOf<IShiftFeedbackView> {
public:
    // Set by the scene builder.
    Engine::Ref<CarSimulation> _simulation;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void Subscribe();
    void Shifted(const Simulation::ShiftEventData& shift);

    bool _launched = false;
    Engine::ScopedSubscription _initialized;
    Engine::ScopedSubscription _shifted;
};

} // namespace DragRacing::UI
