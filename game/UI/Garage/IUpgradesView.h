/*
 * Defines what UpgradesPresenter can display: the section list, one section's detail, the car's
 * parameters and the power index change.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarParameter.h"
#include "game/Cars/CategoryUpgrades.h"

namespace DragRacing::UI {

class IUpgradesView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetSection(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CategoryUpgrades>> sections) = 0;
    // Not implied by SetSection: the presenter calls it after each new list and again on each
    // pick.
    virtual void SetDetail(const Cars::CategoryUpgrades& section) = 0;
    virtual void SetParams(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> params) = 0;
    virtual void SetPowerIndexIncrement(std::int32_t gain) = 0;
};

} // namespace DragRacing::UI
