#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/IContainerItemView.h"
#include "framework/RPG/UI/ItemPresenter.h"

namespace Korrin::RPG::UI {

// Shows a container's stack through its nested item widget, which it initialises itself.
class ContainerItemView : public Architecture::MVP::View, public IContainerItemView {
public:
    void SetItem(std::shared_ptr<Items::Item> item) override;

    // Set by the scene builder; may be empty.
    Engine::Ref<ItemPresenter> _itemPresenter;

protected:
    void Initialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace Korrin::RPG::UI
