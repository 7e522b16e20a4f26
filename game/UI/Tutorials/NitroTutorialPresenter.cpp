/*
 * Watches the car once a frame from a routine on the account actor, showing the hint while nitro
 * is available but idle and hiding it once nitro fires. Initialize starts the routine only when
 * the account lacks the tutorial's tag, and Deinitialize stops it through the stored owner.
 */
#include "game/UI/Tutorials/NitroTutorialPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/AccountActor.h"

namespace DragRacing::UI::Tutorials {

using Korrin::Architecture::MVP::ShowState;

void NitroTutorialPresenter::Initialize()
{
    PresenterOf::Initialize();
    auto account = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    _tags = account ? account->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>() : nullptr;
    if (!_tags || _tags->HasTag(_nitroTutorialTag.get())) return;
    _routineOwner = account.get();
    _updateRoutine = account->StartRoutine(Update(Engine::Ref<NitroTutorialPresenter>(this)));
}

void NitroTutorialPresenter::Deinitialize()
{
    if (auto* owner = _routineOwner.Get()) owner->StopRoutine(_updateRoutine);
    _routineOwner = nullptr;
    PresenterOf::Deinitialize();
}

Engine::Routine NitroTutorialPresenter::Update(Engine::Ref<NitroTutorialPresenter> self)
{
    // The reference is resolved again after each wait, so a presenter destroyed between frames
    // ends the loop.
    while (NitroTutorialPresenter* presenter = self.Get()) {
        if (!presenter->Step()) co_return;
        co_await Engine::NextFrame{};
    }
}

bool NitroTutorialPresenter::Step()
{
    const CarSimulation* car = _carSimulation.Get();
    const Simulation::CarState* state = car && car->Initialized() ? car->State() : nullptr;
    // True keeps polling: the car may be initialised, or reach gear 2, on a later frame.
    if (!state || state->Gear < 2) return true;
    if (state->NitroLeft <= 0) return false;
    auto* view = dynamic_cast<Korrin::Architecture::MVP::IView*>(View());
    if (state->NitroActive) {
        // Nitro stays active over many frames; the HasTag check keeps the later ones from adding
        // the tag again.
        if (_tags && _nitroTutorialTag && !_tags->HasTag(_nitroTutorialTag.get())) _tags->AddTag(_nitroTutorialTag);
        if (view && view->State() == ShowState::Showed) HideView();
    } else if (view && view->State() == ShowState::Hidden) {
        ShowView();
    }
    return true;
}

} // namespace DragRacing::UI::Tutorials
