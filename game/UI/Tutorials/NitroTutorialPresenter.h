#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/RPG/RPGTagEntity.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/Game/CarSimulation.h"
#include "game/UI/Tutorials/INitroTutorialView.h"

namespace DragRacing::UI::Tutorials {

// Until the player has fired nitro once: from third gear on, a hint to fire it while nitro is
// left. Firing it marks the account so later races skip the hint.
class NitroTutorialPresenter final : public Korrin::Architecture::MVP::PresenterOf<INitroTutorialView> {
public:
    const Engine::RoutineHandle& UpdateRoutine() const { return _updateRoutine; }

    // Set by the scene builder.
    Engine::Ref<CarSimulation> _carSimulation;
    std::shared_ptr<Korrin::RPG::RPGTagEntity> _nitroTutorialTag;

protected:
    void Initialize() override;
    // Stops the routine, which runs on the account actor and so outlives the race scene otherwise.
    void Deinitialize() override;

private:
    // Holds the presenter weakly: it ends when the presenter goes, even one never switched on
    // (whose destruction runs no hook).
    static Engine::Routine Update(Engine::Ref<NitroTutorialPresenter> self);
    // One frame's step; false once the routine is done.
    bool Step();

    Korrin::RPG::RPGTagsComponent* _tags = nullptr;
    Engine::Ref<Engine::Component> _routineOwner;
    Engine::RoutineHandle _updateRoutine;
};

} // namespace DragRacing::UI::Tutorials
