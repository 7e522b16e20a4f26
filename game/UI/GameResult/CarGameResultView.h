#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/GameResult/ICarGameResultView.h"

namespace DragRacing::UI {

// One car's slot: car name, winner badge, time, acceleration time with its label and top speed.
// Every member is optional.
class CarGameResultView final : public Korrin::Architecture::MVP::View, public ICarGameResultView {
public:
    void SetCarData(const std::shared_ptr<Cars::CarData>& carData) override;
    void SetWinState(bool winner) override;
    void SetRaceTime(float seconds) override;
    void SetZeroToHundredTime(float zeroToHundred, float zeroToSixty, bool useMph) override;
    void SetMaxSpeed(float metresPerSecond, bool useMph) override;

    // Set by the scene builder.
    Engine::Ref<Engine::TextLabel> _carName;  // stands in for the car card
    Engine::Ref<Engine::TextLabel> _raceTime;
    Engine::Ref<Engine::TextLabel> _0to100_Time;
    Engine::Ref<Engine::TextLabel> _maxSpeed;
    Engine::Ref<Engine::GameObject> _winner;
    Engine::Ref<Engine::TextLabel> _0to100_TimeImage;  // the label naming the acceleration time
    std::string _0to100Sprite = "0-100 KPH";
    std::string _0to60Sprite = "0-60 MPH";
};

} // namespace DragRacing::UI
