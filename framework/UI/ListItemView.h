#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/IListItemView.h"
#include "framework/UI/ListItemPresenter.h"

namespace Korrin::UI {

// A row's view: shows its selection marker; its button reports taps to the row presenter.
class ListItemView : public Architecture::MVP::View, public IListItemView {
public:
    void SetPresenter(ListItemPresenter* presenter) override { _presenter = presenter; }
    void SetSelected(bool isSelected) override;
    void UI_Click();

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::GameObject> _selected;
    Engine::Ref<Engine::Button> _button; // the row's button, bound to UI_Click

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    Engine::Ref<ListItemPresenter> _presenter;
    Engine::ScopedSubscription _click;
};

} // namespace Korrin::UI
