#include "game/UI/Onboarding/SetRaycastGateOverlayToFirstTrophyRoadReward.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Onboarding/TutorialGate.h"
#include "game/UI/RewardTracks/RewardSystemTierPresenter.h"

namespace DragRacing::UI {

void SetRaycastGateOverlayToFirstTrophyRoadReward::Activate()
{
    BaseTask::Activate();
    Engine::Canvas::ForceUpdateCanvases(); // the rows are placed where they will be drawn
    for (auto* row : Engine::Runtime::Current().FindObjectsOfType<RewardSystemTierPresenter>()) {
        if (!row->Tier() || row->Tier()->TierNumber() != 1) continue;
        auto* slot = row->FreeRewardSlot();
        if (!slot) break;
        // Only the controls shown for the slot's state: a hidden one would take the hole.
        std::vector<Engine::RectTransform*> targets;
        for (auto* button : slot->GetGameObject()->GetComponentsInChildren<Engine::Button>())
            targets.push_back(button->GetGameObject()->GetComponent<Engine::RectTransform>());
        if (auto* gate = TutorialGate::Instance()) gate->FocusMany(&targets, _handOffset, _handRotation);
        break;
    }
    Done(true);
}

} // namespace DragRacing::UI
