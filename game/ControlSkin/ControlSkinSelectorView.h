#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/MVP/View.h"
#include "game/ControlSkin/IControlSkinSelectorView.h"
#include "game/UI/Shop/CarPackPresenter.h"

namespace DragRacing::ControlSkin {

// The skin selector: the skin's picture while it is unlocked, the card of its pack while locked.
class ControlSkinSelectorView final : public Korrin::Architecture::MVP::View, public IControlSkinSelectorView {
public:
    void SetThumbnail(const std::string& sprite) override;
    void SetRequiredPack(std::shared_ptr<Cars::CarPackData> pack) override;
    void SetLocked(bool locked) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::Image> _thumbnail;
    Engine::Ref<UI::Shop::CarPackPresenter> _requiredPack;
    Engine::Ref<Engine::GameObject> _requiredParent;
};

} // namespace DragRacing::ControlSkin
