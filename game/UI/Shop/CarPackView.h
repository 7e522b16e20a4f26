#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarDesignPresenter.h"
#include "game/UI/CarTierPresenter.h"
#include "game/UI/Shop/CarPackLayoutPresenter.h"
#include "game/UI/Shop/ICarPackView.h"

namespace DragRacing::UI::Shop {

// The pack card's look. Art keys name our flat drawings (content/art); a key without a drawing
// leaves the image as the layout made it. Every setter skips an element that is not set.
class CarPackView : public Korrin::Architecture::MVP::View, public ICarPackView {
public:
    void SetTitle(const std::string& title) override;
    void SetCarTier(Cars::CarTier tier) override;
    void SetPowerIndex(std::int32_t value, bool bonus) override;
    void SetPowerIndexShowState(bool shown) override;
    void SetCarDesign(std::shared_ptr<Cars::CarDesignData> designData, std::shared_ptr<Cars::CarDesign> design) override;
    void SetCarShowState(bool shown) override;
    void SetLogo(const std::string& sprite) override;
    void SetBackground(std::shared_ptr<Engine::Sprite> sprite) override;
    void SetGlow(const std::string& material) override;
    void SetGlowShowState(bool shown) override;
    void SetParts(const std::string& layout, const std::vector<std::shared_ptr<Cars::CarDesignPartData>>& parts) override;
    void SetPartsShowState(bool shown) override;
    void SetPartsCount(std::size_t count) override;
    void SetOwnedState(bool owned) override;
    // Destroys the parts shown at once.
    void ClearParts();

    // Set by the scene builder; each may be empty.
    Engine::Ref<CarTierPresenter> _tierPresenter;
    Engine::Ref<Engine::TextLabel> _tierLetter; // the tier as a letter on the badge
    Engine::Ref<CarDesignPresenter> _designPresenter;
    Engine::Ref<Engine::GameObject> _powerIndexParent;
    Engine::Ref<Engine::TextLabel> _powerIndex;
    Engine::Ref<Engine::Image> _logo;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _glow;
    Engine::Ref<Engine::TextLabel> _title;
    Engine::Ref<Engine::TextLabel> _description;
    Engine::Ref<Engine::GameObject> _partsParent;
    Engine::Ref<Engine::GameObject> _ownedParent;
    // The parts layouts a pack may name (its ContentLayout), by object name; inactive templates.
    std::vector<Engine::Ref<CarPackLayoutPresenter>> _layoutTemplates;
    Engine::Ref<Engine::GameObject> _layout; // the layout instance shown now

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    static void Load(Engine::Image* image, const std::string& key);
};

} // namespace DragRacing::UI::Shop
