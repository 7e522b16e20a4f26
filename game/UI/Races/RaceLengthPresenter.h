#pragma once

#include "engine/core/GameObject.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/Races/IRaceLengthView.h"
#include "game/UI/Races/RaceCardText.h"
#include "game/Users/RaceLength.h"

namespace DragRacing::UI {

// A race length shown as "1/4 Mile", "1/2 Mile" or "1 Mile"; any other value as the empty text.
class RaceLengthPresenter : public Korrin::Architecture::MVP::PresenterOf<IRaceLengthView> {
public:
    void SetData(Users::RaceLength length)
    {
        if (auto* view = View()) view->SetLength(RaceCardText::Length(length));
    }

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<RaceLengthPresenter>();
        CopyPresenterTo(*copy);
        return copy;
    }
};

} // namespace DragRacing::UI
