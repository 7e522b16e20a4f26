#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/input/InputAction.h"
#include "framework/Architecture/IFocusable.h"
#include "framework/Architecture/SingletonComponent.h"

namespace Korrin::Core {

// A stack of focusable elements (the open windows): the top one has the focus, and the back
// action takes it away. The static operations act on the scene's instance and do nothing
// when there is none; they never create one.
class FocusManager final : public Architecture::SingletonComponent<FocusManager> {
public:
    using IFocusable = Architecture::IFocusable;

    Engine::Event<IFocusable*> OnFocusChanged; // the new top, or none

    static void Register(IFocusable* component);
    static void Unregister(IFocusable* component);
    static void Close();
    static IFocusable* Active();
    static bool IsActive(IFocusable* component);
    template <class T>
    static bool IsActive()
    {
        return dynamic_cast<T*>(Active()) != nullptr;
    }
    static void SetFocusState(IFocusable* component, bool state);

    // The adopted instance, or none.
    static FocusManager* Existing();
    const std::vector<IFocusable*>& Focusables() const { return _focusables; }

    // Set by the scene builder.
    bool _log = false;
    std::shared_ptr<Engine::InputAction> _closeAction;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void DoRegister(IFocusable* component);
    void DoUnregister(IFocusable* component);
    void DoClose();
    IFocusable* Top() const { return _focusables.empty() ? nullptr : _focusables.back(); }

    std::vector<IFocusable*> _focusables;
    Engine::ScopedSubscription _closeSubscription;
};

} // namespace Korrin::Core
