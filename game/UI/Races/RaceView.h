/*
 * Declares the race card's widgets and the setters RacePresenter calls to fill them. Some widgets
 * are plain labels, others are presenters that take the data and do their own display.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/ItemListPresenter.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/Races/IRaceView.h"
#include "game/UI/Races/RaceDifficultyPresenter.h"
#include "game/UI/Races/RaceLengthPresenter.h"

namespace DragRacing::UI {

// The race card's widgets; each member may be missing, and the call that needs it then does nothing.
class RaceView : public Korrin::Architecture::MVP::View, public IRaceView {
public:
    void SetTitle(const std::string& text) override;
    // RacePresenter passes the address of a member of the race as ai, so the pointer is good only
    // as long as that race lives.
    void SetOpponent(const std::shared_ptr<Cars::CarData>& car, const OpponentAIData* ai) override;
    void SetFuelConsumption(std::int32_t fuel) override;
    void SetOnlineTicketConsumption(std::int32_t tickets) override;
    // Taken by value so that the model can be moved on into the list.
    void SetRewards(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Korrin::RPG::Items::Item>>> rewards) override;
    void SetLength(Users::RaceLength length) override;
    void SetShowDifficulty(bool show) override;

    // Valid indexes are 0 to 3; index 2, for example, is "Hard".
    static constexpr const char* DifficultyNames[4] = {"Easy", "Fair", "Hard", "Very hard"};

    // Set by the scene builder.
    Engine::Ref<Engine::TextLabel> _title;
    Engine::Ref<CarDataPresenter> _opponent;
    Engine::Ref<RaceDifficultyPresenter> _difficulty;
    // Each cost has a parent, switched on only for a cost above zero, and a value label that holds
    // the text.
    Engine::Ref<Engine::GameObject> _fuelConsumptionParent;
    Engine::Ref<Engine::TextLabel> _fuelConsumptionValue;
    Engine::Ref<Engine::GameObject> _onlineTicketConsumptionParent;
    Engine::Ref<Engine::TextLabel> _onlineTicketConsumptionValue;
    Engine::Ref<Korrin::RPG::UI::ItemListPresenter> _rewardsList;
    Engine::Ref<RaceLengthPresenter> _length;

protected:
    // Overridden to apply the difficulty flag again after each show.
    void Showed() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    void ApplyShowDifficulty();

    // Starts as true, so a card that was never told otherwise shows its difficulty.
    bool _showDifficulty = true;
};

} // namespace DragRacing::UI
