/*
 * Separates one upgrade section's logic from its widgets, so the presenter decides what is shown
 * and the view only how.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class IUpgradeSectionInfoView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetIcon(std::shared_ptr<Engine::Sprite> icon) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // A count of reached levels rather than an index: 0 lights no mark in UpgradeSectionInfoView.
    virtual void SetCurrentLevel(std::int32_t level) = 0;
    virtual void SetExtraLevelShowState(bool show) = 0;
};

} // namespace DragRacing::UI
