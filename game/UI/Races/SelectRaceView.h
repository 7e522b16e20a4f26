#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Races/ISelectRaceView.h"
#include "game/UI/Races/RaceSectionListPresenter.h"

namespace DragRacing::UI {

// The selection window's list of section cards; a tap on a card selects its section in the model.
class SelectRaceView : public Korrin::Architecture::MVP::View, public ISelectRaceView {
public:
    void SetSections(const std::shared_ptr<RaceSectionList>& sections) override;

    // Set by the scene builder.
    Engine::Ref<RaceSectionListPresenter> _sections;
};

} // namespace DragRacing::UI
