#pragma once

#include <cstdint>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/Presenter.h"
#include "framework/Architecture/MVP/ViewCallback.h"
#include "framework/Architecture/SingletonComponent.h"
#include "framework/UI/IWindowPresenter.h"

namespace Korrin::UI {

// The open windows of a scene as a stack: the top one is focused, one shared close layer sits
// right below it, the ones below keep their place but can't be navigated. Closed windows wait
// under the pool parent; nothing is created or destroyed.
class WindowManager final : public Architecture::SingletonComponent<WindowManager> {
public:
    using Callback = Architecture::MVP::ViewCallback;

    Engine::Event<IWindowPresenter*> OnFocusedWindowChanged; // the new top, or none

    // The first closed window of type T (depth first under the pool, inactive included).
    template <class T>
    T* Open(bool additive)
    {
        GameObject* pool = _windowPoolParent.Get();
        T* window = pool ? pool->template GetComponentInChildren<T>(true) : nullptr;
        if (window) Open(static_cast<IWindowPresenter*>(window), additive);
        return window;
    }
    IWindowPresenter* Open(std::type_index type, bool additive);
    void Open(IWindowPresenter* window, bool additive);
    void CloseFocusedWindow(Callback callback, bool handleWindows);

    bool IsOpened(const IWindowPresenter* window) const;
    bool IsFocused(const IWindowPresenter* window) const;
    bool AnyWindowFocused() const { return !Stack().empty(); }
    IWindowPresenter* FocusedWindow() const;
    // Bottom first; windows destroyed meanwhile are left out.
    std::vector<IWindowPresenter*> Stack() const;

    IWindowPresenter* EntryWindow() const { return AsWindow(_entryWindow); }
    IWindowPresenter* ExitWindow() const { return AsWindow(_exitWindow); }
    void SetEntryWindow(IWindowPresenter* presenter) { _entryWindow = AsPresenter(presenter); }
    void SetExitWindow(IWindowPresenter* presenter) { _exitWindow = AsPresenter(presenter); }

    // The adopted instance, or none; never creates one.
    static WindowManager* Existing();

    // Set by the scene builder.
    Engine::Ref<Engine::GameObject> _windowStackParent;
    Engine::Ref<Engine::GameObject> _windowPoolParent;
    Engine::Ref<Engine::GameObject> _closeLayer; // optional

protected:
    void OnDestroy() override;

private:
    using GameObject = Engine::GameObject;
    using PresenterRef = Engine::Ref<Architecture::MVP::Presenter>;

    void Push(IWindowPresenter* window);
    void SetCloseLayerWindow(IWindowPresenter* window);
    void SetCloseLayerShowState(bool state);
    // A close whose hide is still running: later closes of the same window join it, and a
    // reopening of the window cancels it.
    struct Closing {
        PresenterRef window;
        std::vector<Callback> callbacks;
        bool handleWindows = false;
        std::uint64_t id = 0;
    };

    Closing* FindClosing(IWindowPresenter* window);
    void EndClose(std::uint64_t id);
    void Reopen(IWindowPresenter* window);
    void FinishClose(IWindowPresenter* focused, const std::vector<Callback>& callbacks, bool handleWindows);
    static IWindowPresenter* AsWindow(const PresenterRef& presenter);
    static PresenterRef AsPresenter(IWindowPresenter* window);

    std::vector<PresenterRef> _stack;
    std::vector<Closing> _closing;
    std::uint64_t _lastCloseId = 0;
    PresenterRef _entryWindow;
    PresenterRef _exitWindow;
};

} // namespace Korrin::UI
