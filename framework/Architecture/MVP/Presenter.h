#pragma once

#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/IFocusable.h"
#include "framework/Architecture/MVP/IPresenter.h"

namespace Korrin::Architecture::MVP {

// The logic half of a screen, window, row or widget. Initialised once with the locator (nested
// presenters first, in list order, then the Initialize hook); the destroy hook deinitialises.
class Presenter : public Engine::Component, public virtual IPresenter, public IFocusable {
public:
    Engine::Event<bool> OnIsShowedChanged; // only on a real change

    bool IsShowed() const { return _isShowed; }
    void SetIsShowed(bool value);
    ScopedServiceLocator* ServiceLocator() const { return _serviceLocator; }
    bool Initialized() const { return _initialized; }

    Engine::Transform& Transform() const override { return Component::Transform(); }
    void InvokeInitialization(ScopedServiceLocator& serviceLocator) override;
    void InvokeDeinitialization() override;

    // Set by the scene builder; may be empty.
    std::vector<Engine::Ref<Presenter>> _nestedPresenters;

protected:
    void OnDestroy() override { InvokeDeinitialization(); }
    virtual void Initialize() {}
    virtual void Deinitialize() {}
    // For presenters that can be cloned (list rows): copies and remaps the editor fields.
    void CopyPresenterTo(Presenter& copy) const { copy._nestedPresenters = _nestedPresenters; }
    void RemapAfterClone(const Engine::CloneMap& map) override
    {
        for (auto& nested : _nestedPresenters) nested = map.Map(nested);
    }

private:
    bool _isShowed = false;
    ScopedServiceLocator* _serviceLocator = nullptr;
    bool _initialized = false;
};

} // namespace Korrin::Architecture::MVP
