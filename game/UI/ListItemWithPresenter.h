#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/UI/ListItemPresenterOf.h"

namespace DragRacing::UI {

// A list row that hands its item to one widget presenter on it and makes sure that widget is
// initialised with the list's locator (once; the list normally did it when it made the row).
// Derived says how the item reaches the widget (Derived::Hand) and whether the widget is
// initialised before it gets the item.
template <class T, class Inner, class Derived, bool InitializeFirst = false>
class ListItemWithPresenter : public Korrin::UI::ListItemPresenterOf<T> {
public:
    Inner* Widget() const { return _presenter.Get(); }

    // Set by the scene builder.
    Engine::Ref<Inner> _presenter;

protected:
    void ApplyDataModel(Korrin::UI::ListItemDataModel<T>* dataModel) override
    {
        Inner* inner = _presenter.Get();
        if (!dataModel || !inner) return;
        if (InitializeFirst) InitializeInner(*inner);
        Derived::Hand(*inner, dataModel->Data);
        if (!InitializeFirst) InitializeInner(*inner);
    }
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<Derived>();
        this->CopyPresenterTo(*copy);
        copy->_presenter = _presenter;
        return copy;
    }
    void RemapAfterClone(const Engine::CloneMap& map) override
    {
        Korrin::UI::ListItemPresenterOf<T>::RemapAfterClone(map);
        _presenter = map.Map(_presenter);
    }

private:
    void InitializeInner(Inner& inner)
    {
        if (auto* locator = this->ServiceLocator(); locator && !inner.Initialized()) inner.InvokeInitialization(*locator);
    }
};

} // namespace DragRacing::UI
