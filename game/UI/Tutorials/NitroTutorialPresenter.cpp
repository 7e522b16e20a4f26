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
    _updateRoutine = account->StartRoutine(Update());
}

void NitroTutorialPresenter::Deinitialize()
{
    if (auto* owner = _routineOwner.Get()) owner->StopRoutine(_updateRoutine);
    _routineOwner = nullptr;
    PresenterOf::Deinitialize();
}

Engine::Routine NitroTutorialPresenter::Update()
{
    while (true) {
        const CarSimulation* car = _carSimulation.Get();
        const Simulation::CarState* state = car && car->Initialized() ? car->State() : nullptr;
        if (state && state->Gear >= 2) {
            if (state->NitroLeft <= 0) co_return;
            auto* view = dynamic_cast<Korrin::Architecture::MVP::IView*>(View());
            if (state->NitroActive) {
                if (_tags && _nitroTutorialTag && !_tags->HasTag(_nitroTutorialTag.get())) _tags->AddTag(_nitroTutorialTag);
                if (view && view->State() == ShowState::Showed) HideView();
            } else if (view && view->State() == ShowState::Hidden) {
                ShowView();
            }
        }
        co_await Engine::NextFrame{};
    }
}

} // namespace DragRacing::UI::Tutorials
