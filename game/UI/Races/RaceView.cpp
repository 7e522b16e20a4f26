/*
 * Spreads a race's values over the card's labels and nested presenters, with the null checks for
 * labels and costs gathered in two small helpers. Most setters write straight through and keep
 * nothing. The difficulty flag is the exception: it is stored, applied at once, and applied again
 * whenever the view has been shown.
 */
#include "game/UI/Races/RaceView.h"

#include "game/UI/Races/RaceCardText.h"

namespace DragRacing::UI {

namespace {

void SetText(const Engine::Ref<Engine::TextLabel>& label, const std::string& text)
{
    if (auto* l = label.Get()) l->Text = text;
}

void SetCost(const Engine::Ref<Engine::GameObject>& parent, const Engine::Ref<Engine::TextLabel>& value, std::int32_t cost)
{
    // A cost of zero or less hides the whole cost group: 5 shows it, 0 hides it. The text is set
    // in both cases, and also when there is no parent to switch.
    if (auto* p = parent.Get()) p->SetActive(cost > 0);
    SetText(value, RaceCardText::Cost(cost));
}

} // namespace

void RaceView::SetTitle(const std::string& text) { SetText(_title, text); }

void RaceView::SetOpponent(const std::shared_ptr<Cars::CarData>& car, const OpponentAIData* ai)
{
    // The difficulty widget needs both the car and the AI data, while the opponent widget needs
    // only the car.
    if (auto* difficulty = _difficulty.Get()) difficulty->SetOpponent(car, ai);
    if (auto* opponent = _opponent.Get()) opponent->SetData(car);
}

void RaceView::SetFuelConsumption(std::int32_t fuel) { SetCost(_fuelConsumptionParent, _fuelConsumptionValue, fuel); }

void RaceView::SetOnlineTicketConsumption(std::int32_t tickets)
{
    SetCost(_onlineTicketConsumptionParent, _onlineTicketConsumptionValue, tickets);
}

void RaceView::SetRewards(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Korrin::RPG::Items::Item>>> rewards)
{
    auto* list = _rewardsList.Get();
    if (!list) return;
    // The list is shown whether or not there are rewards in it.
    list->ShowView();
    list->SetItems(std::move(rewards));
}

void RaceView::SetLength(Users::RaceLength length)
{
    if (auto* presenter = _length.Get()) presenter->SetData(length);
}

void RaceView::SetShowDifficulty(bool show)
{
    // Stored even if the difficulty widget is missing, because Showed and CloneTo read it later.
    _showDifficulty = show;
    ApplyShowDifficulty();
}

void RaceView::Showed()
{
    View::Showed();
    // Applied after the base has handled the show, so the widget matches the last
    // SetShowDifficulty call even if its object was switched in the meantime.
    ApplyShowDifficulty();
}

Engine::Component* RaceView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RaceView>();
    CopyViewTo(*copy);
    copy->_title = _title;
    copy->_opponent = _opponent;
    copy->_difficulty = _difficulty;
    copy->_fuelConsumptionParent = _fuelConsumptionParent;
    copy->_fuelConsumptionValue = _fuelConsumptionValue;
    copy->_onlineTicketConsumptionParent = _onlineTicketConsumptionParent;
    copy->_onlineTicketConsumptionValue = _onlineTicketConsumptionValue;
    copy->_rewardsList = _rewardsList;
    copy->_length = _length;
    // Without this a copy would fall back to the default of true and show the difficulty that its
    // template hides.
    copy->_showDifficulty = _showDifficulty;
    return copy;
}

void RaceView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // Only object references are mapped; _showDifficulty is a plain value and is already right
    // from CloneTo.
    _title = map.Map(_title);
    _opponent = map.Map(_opponent);
    _difficulty = map.Map(_difficulty);
    _fuelConsumptionParent = map.Map(_fuelConsumptionParent);
    _fuelConsumptionValue = map.Map(_fuelConsumptionValue);
    _onlineTicketConsumptionParent = map.Map(_onlineTicketConsumptionParent);
    _onlineTicketConsumptionValue = map.Map(_onlineTicketConsumptionValue);
    _rewardsList = map.Map(_rewardsList);
    _length = map.Map(_length);
}

void RaceView::ApplyShowDifficulty()
{
    // Switches the widget's whole game object, so everything under it appears or disappears with
    // it.
    if (auto* difficulty = _difficulty.Get()) difficulty->GetGameObject()->SetActive(_showDifficulty);
}

} // namespace DragRacing::UI
