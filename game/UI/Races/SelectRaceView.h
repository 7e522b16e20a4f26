#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Races/ISelectRaceView.h"
#include "game/UI/Races/RaceSectionPresenter.h"

namespace DragRacing::UI {

// The selection window's cards, one per section, made by the scene's card layout; a click on a
// card selects its section in the model.
class SelectRaceView : public Korrin::Architecture::MVP::View, public ISelectRaceView {
public:
    using CardFactory = std::function<RaceSectionPresenter*(Engine::GameObject& parent)>;

    void SetSections(const std::shared_ptr<RaceSectionList>& sections) override;
    const std::vector<Engine::Ref<RaceSectionPresenter>>& Cards() const { return _cards; }

    // Set by the scene builder.
    Engine::Ref<Engine::GameObject> _sections;
    CardFactory _makeCard;

private:
    std::vector<Engine::Ref<RaceSectionPresenter>> _cards;
    std::vector<Engine::ScopedSubscription> _clicks;
};

} // namespace DragRacing::UI
