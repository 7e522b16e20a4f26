#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Races/RaceCollectionData.h"
#include "game/UI/Races/IRaceCollectionView.h"

namespace DragRacing::UI {

// Shows a race collection's header: title, section icon, banner and colour.
class RaceCollectionPresenter : public Korrin::Architecture::MVP::PresenterOf<IRaceCollectionView> {
public:
    // No collection leaves the header as it was.
    void SetData(const std::shared_ptr<Races::RaceCollectionData>& collection);

protected:
    // The header is part of the section card, a list row template.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace DragRacing::UI
