#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/IFocusable.h"
#include "framework/Architecture/MVP/BaseViewAnimation.h"
#include "framework/Architecture/MVP/IView.h"

namespace Korrin::Architecture::MVP {

// The visual half: shows and hides itself (with its animation when it has one), tracks its
// show state and hands the UI selection over when it gains or loses the focus.
class View : public Engine::Component, public virtual IView, public IFocusable {
public:
    Engine::Event<ShowState>& OnStateChanged() override { return _onStateChanged; }
    ShowState State() const override { return _state; }
    bool IsReady() const { return _state == ShowState::Showed; }
    ScopedServiceLocator* ServiceLocator() const { return _serviceLocator; }
    bool Initialized() const { return _initialized; }
    Engine::Transform& CachedTransform() { return Transform(); }

    void InvokeInitialization(ScopedServiceLocator& serviceLocator) override;
    void InvokeDeinitialization() override;
    // One pending callback: a later request drops the one before it, so a show and a hide
    // racing each other end in the latest request's state with only its callback run, once.
    void SetActive(bool value, ViewCallback callback = {}) override;
    void SetFocus(bool focus) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<BaseViewAnimation> _viewAnimation;
    Engine::Ref<Engine::GameObject> _firstSelected;
    std::vector<Engine::Ref<View>> _nestedViews;

protected:
    virtual void Initialize() {}
    virtual void Deinitialize() {}
    virtual void Show();
    virtual void Showed();
    virtual void Hide();
    virtual void Hidden();
    virtual void GetFocus();
    virtual void LostFocus();

    void SetState(ShowState state);
    // For views that can be cloned (list rows): copies and remaps the editor fields.
    void CopyViewTo(View& copy) const;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    void FinishRequest();

    Engine::Event<ShowState> _onStateChanged;
    ShowState _state = ShowState::Hidden;
    ScopedServiceLocator* _serviceLocator = nullptr;
    bool _initialized = false;
    ViewCallback _callback;
    std::uint64_t _request = 0;
    Engine::Ref<Engine::GameObject> _objectToSelect;
};

} // namespace Korrin::Architecture::MVP
