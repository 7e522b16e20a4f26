/*
 * Points the tutorial overlay at fixed targets or at a card found at run time, through the shared
 * TutorialGate. Both steps finish inside Activate, with or without a gate, so a missing overlay
 * does not hold up the tutorial.
 */
#include "game/UI/Onboarding/SetRaycastGateOverlay.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Onboarding/TutorialGate.h"
#include "game/UI/Races/RaceSectionPresenter.h"

namespace DragRacing::UI {

void SetRaycastGateOverlay::Activate()
{
    BaseTask::Activate();
    if (auto* gate = TutorialGate::Instance()) {
        if (_show) {
            std::vector<Engine::RectTransform*> targets;
            // Missing targets go in as null; FocusMany drops them, and hides the overlay if none
            // is left.
            for (const auto& target : _focusTargets) targets.push_back(target.Get());
            gate->FocusMany(&targets, _handOffset, _handRotation);
        } else {
            gate->Disable();
        }
    }
    Done(true);
}

void SetRaycastGateOverlayToCampaignSection::Activate()
{
    BaseTask::Activate();
    Engine::Canvas::ForceUpdateCanvases(); // the cards are placed where they will be drawn
    for (auto* card : Engine::Runtime::Current().FindObjectsOfType<RaceSectionPresenter>()) {
        const auto& section = card->SectionData();
        // Cards without section data yet are passed over, as their section cannot be told.
        if (!section || !section->RaceCollectionData || section->RaceCollectionData->Section != Races::RaceSectionType::Campaign) continue;
        if (auto* gate = TutorialGate::Instance())
            gate->Focus(card->GetGameObject()->GetComponent<Engine::RectTransform>(), _handOffset, _handRotation);
        // The first campaign card found is enough; if there is none, the overlay stays as it was.
        break;
    }
    Done(true);
}

} // namespace DragRacing::UI
