#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Garage/IUpgradeSectionInfoView.h"

namespace DragRacing::UI {

// One upgrade section of the list: icon, name and the level marks (five, and a sixth for the
// tables that list one more step).
class UpgradeSectionInfoView : public Korrin::Architecture::MVP::View, public IUpgradeSectionInfoView {
public:
    void SetIcon(std::shared_ptr<Engine::Sprite> icon) override;
    void SetTitle(const std::string& title) override;
    void SetCurrentLevel(std::int32_t level) override;
    void SetExtraLevelShowState(bool show) override;

    // Set by the scene builder; each may be empty; at least six toggles.
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::TextLabel> _title;
    std::vector<Engine::Ref<Engine::Toggle>> _levels;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
