#include "game/UI/Races/RaceView.h"

#include "engine/core/Format.h"
#include "framework/RPG/ItemEntity.h"
#include "game/Cars/CarEntity.h"
#include "game/UI/Races/RaceCardText.h"

namespace DragRacing::UI {

namespace {

void SetText(const Engine::Ref<Engine::TextLabel>& label, const std::string& text)
{
    if (auto* l = label.Get()) l->Text = text;
}

void SetCost(const Engine::Ref<Engine::GameObject>& parent, const Engine::Ref<Engine::TextLabel>& value, std::int32_t cost)
{
    if (auto* p = parent.Get()) p->SetActive(cost > 0);
    SetText(value, RaceCardText::Cost(cost));
}

} // namespace

void RaceView::SetTitle(const std::string& text) { SetText(_title, text); }

void RaceView::SetOpponent(const std::shared_ptr<Cars::CarData>& car, const OpponentAIData* ai)
{
    if (auto* difficulty = _difficulty.Get()) difficulty->SetOpponent(car, ai);
    if (car && car->CarEntity) SetText(_opponent, Engine::Format("vs {0}  PI {1}", car->CarEntity->Title, car->PowerIndex()));
    else SetText(_opponent, "");
}

void RaceView::SetFuelConsumption(std::int32_t fuel) { SetCost(_fuelConsumptionParent, _fuelConsumptionValue, fuel); }

void RaceView::SetOnlineTicketConsumption(std::int32_t tickets)
{
    SetCost(_onlineTicketConsumptionParent, _onlineTicketConsumptionValue, tickets);
}

void RaceView::SetRewards(const std::vector<std::shared_ptr<Korrin::RPG::Items::Item>>& rewards)
{
    std::string text;
    for (const auto& reward : rewards) {
        if (!reward || !reward->ItemEntity()) continue;
        if (!text.empty()) text += "   ";
        text += Engine::Format("+{0} {1}", static_cast<std::int64_t>(reward->Amount()), reward->ItemEntity()->Title);
    }
    SetText(_rewards, text);
}

void RaceView::SetLength(Users::RaceLength length)
{
    if (auto* presenter = _length.Get()) presenter->SetData(length);
}

void RaceView::SetShowDifficulty(bool show)
{
    _showDifficulty = show;
    ApplyShowDifficulty();
}

void RaceView::Showed()
{
    View::Showed();
    ApplyShowDifficulty();
}

void RaceView::ApplyShowDifficulty()
{
    if (auto* difficulty = _difficulty.Get()) difficulty->GetGameObject()->SetActive(_showDifficulty);
}

} // namespace DragRacing::UI
