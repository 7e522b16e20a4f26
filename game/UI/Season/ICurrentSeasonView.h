/*
 * Defines what the season header can be told to show, keeping its presenter independent of
 * widgets. The presenter pushes values in; nothing is read back through this interface.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::UI {

class ICurrentSeasonView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetCountdown(Engine::DateTime end) = 0;
    // Either key may be absent, which is passed on as an empty optional.
    virtual void SetTheme(const std::optional<std::string>& logo, const std::optional<std::string>& background) = 0;
    virtual void SetSeasonCarPack(std::shared_ptr<Cars::CarPackData> pack) = 0;
    virtual void ShowClaimState(bool show) = 0;
};

} // namespace DragRacing::UI
