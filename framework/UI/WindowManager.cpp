/*
 * Moves windows between a pool and a stack whose last live entry has the focus. Open pushes a
 * window at once or, when it replaces the focused one, closes that first and pushes from the
 * close's callback. A close is recorded in _closing while the hide runs; EndClose then takes the
 * record out by its id, and FinishClose unstacks the window, gives the focus to the one below and
 * runs the callbacks. Reopening a window drops its record, so EndClose finds nothing to finish.
 */
#include "framework/UI/WindowManager.h"

#include <algorithm>

#include "framework/Core/FocusManager.h"

namespace Korrin::UI {

using Architecture::MVP::Presenter;

IWindowPresenter* WindowManager::AsWindow(const PresenterRef& presenter)
{
    // A dead reference and a presenter that is no window both come out as null, which lets Stack()
    // skip them.
    return dynamic_cast<IWindowPresenter*>(presenter.Get());
}

WindowManager::PresenterRef WindowManager::AsPresenter(IWindowPresenter* window)
{
    return PresenterRef(dynamic_cast<Presenter*>(window));
}

WindowManager* WindowManager::Existing() { return IsCreated() ? Instance() : nullptr; }

std::vector<IWindowPresenter*> WindowManager::Stack() const
{
    std::vector<IWindowPresenter*> windows;
    for (const auto& entry : _stack)
        if (auto* window = AsWindow(entry)) windows.push_back(window);
    return windows;
}

IWindowPresenter* WindowManager::FocusedWindow() const
{
    // The focus belongs to the last live entry, not to _stack.back(): a destroyed window at the
    // end must not hide the one under it.
    auto windows = Stack();
    return windows.empty() ? nullptr : windows.back();
}

bool WindowManager::IsOpened(const IWindowPresenter* window) const
{
    auto windows = Stack();
    return window && std::find(windows.begin(), windows.end(), window) != windows.end();
}

bool WindowManager::IsFocused(const IWindowPresenter* window) const
{
    return window && FocusedWindow() == window;
}

IWindowPresenter* WindowManager::Open(std::type_index type, bool additive)
{
    GameObject* pool = _windowPoolParent.Get();
    if (!pool) return nullptr;
    for (auto* window : pool->GetComponentsInChildren<IWindowPresenter>(true)) {
        // Compares the exact dynamic type, so a class derived from the requested one doesn't
        // match.
        if (std::type_index(typeid(*window)) != type) continue;
        Open(window, additive);
        return window;
    }
    return nullptr;
}

void WindowManager::Open(IWindowPresenter* window, bool additive)
{
    if (!window) return;
    // A closing window comes back; an open one is never stacked twice.
    if (FindClosing(window) || (additive && IsOpened(window))) {
        // Opening the focused window additively does nothing unless it is closing. With [A, B]
        // stacked, opening A additively gives [B, A].
        if (FocusedWindow() != window || FindClosing(window)) Reopen(window);
        return;
    }
    IWindowPresenter* focused = FocusedWindow();
    if (additive || !focused) {
        if (focused)
            if (auto* group = focused->InteractableGroup()) group->SetInteractable(false);
        Push(window);
        return;
    }
    // Held by reference, since the window or the manager may be gone when the hide ends. With [A,
    // B], Open(A, false) closes B; the callback then finds A still on the stack and doesn't push
    // it twice.
    PresenterRef pending = AsPresenter(window);
    Engine::Ref<WindowManager> self(this);
    // Passing false keeps the exit or entry window from being pushed when the stack runs empty, as
    // the next window is about to take that place.
    CloseFocusedWindow(
        [self, pending] {
            auto* manager = self.Get();
            auto* next = AsWindow(pending);
            if (manager && next && !manager->IsOpened(next)) manager->Push(next);
        },
        false);
}

void WindowManager::Push(IWindowPresenter* window)
{
    // Stacked before it is shown: if showing it takes the focus from the previous window,
    // WindowPresenter::SetFocus finds that one no longer on top and doesn't close it.
    _stack.push_back(AsPresenter(window));
    // Moved before the close layer is placed, because SetCloseLayerWindow reads the window's
    // sibling index under its new parent.
    if (GameObject* parent = _windowStackParent.Get()) window->SetParent(parent->Transform());
    SetCloseLayerWindow(window);
    SetCloseLayerShowState(!window->HiddenCloseLayer());
    window->ShowView();
    if (auto* group = window->InteractableGroup()) group->SetInteractable(true);
    OnFocusedWindowChanged.Raise(window);
}

void WindowManager::CloseFocusedWindow(Callback callback, bool handleWindows)
{
    IWindowPresenter* focused = FocusedWindow();
    if (!focused) return;
    // Back pressed again while the window's hide still runs: one close, its hidden steps run once.
    if (Closing* closing = FindClosing(focused)) {
        closing->callbacks.push_back(std::move(callback));
        // Once set by either request the flag stays set, so a plain close joined by a back press
        // still leads to the exit or entry window.
        closing->handleWindows = closing->handleWindows || handleWindows;
        return;
    }
    if (auto* group = focused->InteractableGroup()) group->SetInteractable(false);
    // The id ties a hide's callback to one close. If a window is closed as 1, reopened and closed
    // again as 2, the late callback of 1 can't finish close 2.
    const std::uint64_t id = ++_lastCloseId;
    // Recorded before HideView, so that EndClose finds the id even if the hide calls back at once.
    _closing.push_back(Closing{AsPresenter(focused), {std::move(callback)}, handleWindows, id});
    // With no view there is no hide to wait for: the focus is given up here, as WindowPresenter's
    // hide callback would do, and the close ends at once.
    if (!focused->HasView()) {
        if (auto* focusable = dynamic_cast<Architecture::IFocusable*>(AsPresenter(focused).Get())) Core::FocusManager::Unregister(focusable);
        EndClose(id);
        return;
    }
    Engine::Ref<WindowManager> self(this);
    focused->HideView([self, id] {
        if (WindowManager* manager = self.Get()) manager->EndClose(id);
    });
}

WindowManager::Closing* WindowManager::FindClosing(IWindowPresenter* window)
{
    auto it = std::find_if(_closing.begin(), _closing.end(), [window](const Closing& c) { return AsWindow(c.window) == window; });
    return it == _closing.end() ? nullptr : &*it;
}

void WindowManager::EndClose(std::uint64_t id)
{
    auto it = std::find_if(_closing.begin(), _closing.end(), [id](const Closing& c) { return c.id == id; });
    if (it == _closing.end()) return; // the window was opened again meanwhile
    // Taken out of the list before FinishClose, whose callbacks and listeners may open or close
    // windows and so change _closing.
    Closing closing = std::move(*it);
    _closing.erase(it);
    if (IWindowPresenter* window = AsWindow(closing.window)) FinishClose(window, closing.callbacks, closing.handleWindows);
}

// A window opened again while its hide still runs, or while it is open under another: any close
// is dropped and the window comes back on top, shown and focused, as if closed and opened.
void WindowManager::Reopen(IWindowPresenter* window)
{
    // The dropped close takes its callbacks along: after Open(B, false) over A, opening A again
    // before its hide ends keeps A, and B is not pushed.
    _closing.erase(std::remove_if(_closing.begin(), _closing.end(), [window](const Closing& c) { return AsWindow(c.window) == window; }), _closing.end());
    _stack.erase(std::remove_if(_stack.begin(), _stack.end(), [window](const PresenterRef& p) { return AsWindow(p) == window; }), _stack.end());
    // Out of the focus stack first, so showing it registers it on top again.
    if (auto* focusable = dynamic_cast<Architecture::IFocusable*>(AsPresenter(window).Get())) Core::FocusManager::Unregister(focusable);
    if (IWindowPresenter* below = FocusedWindow())
        if (auto* group = below->InteractableGroup()) group->SetInteractable(false);
    Push(window);
}

// Removes the window that was closed, wherever it is now: a window opened additively during
// an animated close stays open.
void WindowManager::FinishClose(IWindowPresenter* focused, const std::vector<Callback>& callbacks, bool handleWindows)
{
    const auto runCallbacks = [&callbacks] {
        for (const auto& callback : callbacks)
            if (callback) callback();
    };
    auto it = std::find_if(_stack.begin(), _stack.end(), [focused](const PresenterRef& p) { return AsWindow(p) == focused; });
    if (it == _stack.end()) {
        // Already off the stack, so there is no focus to restore, but whoever asked for the close
        // is still called back.
        runCallbacks();
        return;
    }
    // Worked out before the erase, which invalidates the iterator.
    const bool wasTop = it + 1 == _stack.end();
    if (GameObject* pool = _windowPoolParent.Get()) focused->SetParent(pool->Transform());
    _stack.erase(it);
    if (IWindowPresenter* top = FocusedWindow()) {
        if (wasTop) {
            SetCloseLayerWindow(top);
            SetCloseLayerShowState(!top->HiddenCloseLayer());
            if (auto* group = top->InteractableGroup()) group->SetInteractable(true);
            OnFocusedWindowChanged.Raise(top);
        } else {
            SetCloseLayerWindow(top); // the top keeps the focus; its close layer stays right below it
        }
    } else {
        SetCloseLayerShowState(false);
        OnFocusedWindowChanged.Raise(nullptr);
        // Applies only when the stack ran empty. Closing another window brings up the exit window;
        // closing the exit window itself goes back to the entry window; with no exit window set,
        // nothing is pushed.
        if (handleWindows) {
            IWindowPresenter* exitWindow = ExitWindow();
            IWindowPresenter* entryWindow = EntryWindow();
            if (exitWindow && exitWindow != focused)
                Push(exitWindow);
            else if (exitWindow == focused && entryWindow)
                Push(entryWindow);
        }
    }
    // Run last, so a callback sees the finished stack; a replacing Open pushes its window from
    // here.
    runCallbacks();
}

void WindowManager::SetCloseLayerWindow(IWindowPresenter* window)
{
    GameObject* layer = _closeLayer.Get();
    if (!layer || !window) return;
    const int index = window->Transform().Owner().SiblingIndex();
    layer->SetSiblingIndex(index <= 0 ? 0 : index - 1);
}

void WindowManager::SetCloseLayerShowState(bool state)
{
    if (GameObject* layer = _closeLayer.Get()) layer->SetActive(state);
}

void WindowManager::OnDestroy()
{
    SingletonComponent::OnDestroy();
    if (GameObject* pool = _windowPoolParent.Get())
        for (GameObject* child : pool->Children())
            if (auto* window = child->GetComponent<IWindowPresenter>()) window->InvokeDeinitialization();
}

} // namespace Korrin::UI
