/*
 * Turns one car's race figures into label texts, picking the unit and converting the speed here so
 * that callers can pass metres per second.
 */
#include "game/UI/GameResult/CarGameResultView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "game/Cars/CarEntity.h"

namespace DragRacing::UI {

void CarGameResultView::SetCarData(const std::shared_ptr<Cars::CarData>& carData)
{
    // A missing car or entity blanks the name, so no earlier car's name stays behind.
    if (auto* label = _carName.Get()) label->Text = carData && carData->CarEntity ? carData->CarEntity->Name : std::string();
}

void CarGameResultView::SetWinState(bool winner)
{
    if (auto* badge = _winner.Get()) badge->SetActive(winner);
}

void CarGameResultView::SetRaceTime(float seconds)
{
    if (auto* label = _raceTime.Get()) label->Text = Engine::Format("{0:0.000}", seconds);
}

void CarGameResultView::SetZeroToHundredTime(float zeroToHundred, float zeroToSixty, bool useMph)
{
    const float value = useMph ? zeroToSixty : zeroToHundred;
    // A time of 0 means the car did not reach the speed, hence dashes instead of "0.000".
    if (auto* label = _0to100_Time.Get()) label->Text = value > 0 ? Engine::Format("{0:0.000}", value) : std::string("---");
    if (auto* image = _0to100_TimeImage.Get()) image->Text = useMph ? _0to60Sprite : _0to100Sprite;
}

void CarGameResultView::SetMaxSpeed(float metresPerSecond, bool useMph)
{
    // 50 m/s reads "111.85 MPH" or "180.00 KPH".
    if (auto* label = _maxSpeed.Get())
        label->Text = useMph ? Engine::Format("{0:0.00} {1}", metresPerSecond * 2.2369363f, "MPH")
                             : Engine::Format("{0:0.00} {1}", metresPerSecond * 3.6f, "KPH");
}

} // namespace DragRacing::UI
