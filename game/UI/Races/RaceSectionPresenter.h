#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Races/RaceSection.h"
#include "game/UI/Races/IRaceSectionView.h"

namespace DragRacing::UI {

// Shows one section on its card and follows its current race; a finished campaign or
// tournament hides the card.
class RaceSectionPresenter : public Korrin::Architecture::MVP::PresenterOf<IRaceSectionView> {
public:
    void SetData(const std::shared_ptr<RaceSection>& section);
    const std::shared_ptr<RaceSection>& SectionData() const { return _data; }

protected:
    // The card is the section list's row template.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::shared_ptr<RaceSection> _data;
    Engine::ScopedSubscription _currentRaceChanged;
};

} // namespace DragRacing::UI
