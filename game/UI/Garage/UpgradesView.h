/*
 * Declares the upgrades window's view, which joins scene widgets to the interface that
 * UpgradesPresenter drives. It stores no section, parameters or gain, so whatever is on screen is
 * what was last passed in.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarParameterListPresenter.h"
#include "game/UI/Garage/CategoryUpgradeDetailPresenter.h"
#include "game/UI/Garage/CategoryUpgradesListPresenter.h"
#include "game/UI/Garage/IUpgradesView.h"

namespace DragRacing::UI {

class UpgradesView : public Korrin::Architecture::MVP::View, public IUpgradesView {
public:
    void SetSection(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CategoryUpgrades>> sections) override;
    void SetDetail(const Cars::CategoryUpgrades& section) override;
    void SetParams(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> params) override;
    void SetPowerIndexIncrement(std::int32_t gain) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<CategoryUpgradesListPresenter> _sections;
    // A presenter of its own, so the view passes it the whole section instead of separate texts
    // and prices.
    Engine::Ref<CategoryUpgradeDetailPresenter> _detail;
    Engine::Ref<CarParameterListPresenter> _params;
    // Only the label component is disabled at zero gain; its game object stays active.
    Engine::Ref<Engine::TextLabel> _powerIndexIncrement;
};

} // namespace DragRacing::UI
