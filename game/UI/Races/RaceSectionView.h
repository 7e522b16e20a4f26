/*
 * Declares the widgets of a section card and the setters that RaceSectionPresenter drives.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Races/IRaceSectionView.h"
#include "game/UI/Races/RaceCollectionPresenter.h"
#include "game/UI/Races/RacePresenter.h"

namespace DragRacing::UI {

// A section card's widgets; each member may be missing.
class RaceSectionView : public Korrin::Architecture::MVP::View, public IRaceSectionView {
public:
    void SetRaceCollection(const std::shared_ptr<Races::RaceCollectionData>& collection) override;
    void SetRace(const std::shared_ptr<Races::RaceData>& race) override;
    // The show flag only switches the label on or off; the progress text is set either way.
    void SetProgress(float progress, bool show) override;
    void SetShowOnlineTickets(bool show) override;

    // Set by the scene builder.
    Engine::Ref<RaceCollectionPresenter> _raceCollection;
    // A whole race card nested in this one, with a presenter of its own that fills it from the
    // race.
    Engine::Ref<RacePresenter> _racePresenter;
    Engine::Ref<Engine::TextLabel> _progress;
    Engine::Ref<Engine::GameObject> _onlineTickets;

protected:
    // A widget reference added to this class belongs in both methods below: left out of CloneTo it
    // is empty in the copy, left out of RemapAfterClone it still points at the template.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
