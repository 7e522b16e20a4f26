/*
 * Builds the scene that the window tests share and gives them short helpers to act on it and read
 * it. The constructor wires the focus manager, the window manager, the stack, the pool and the
 * close layer; MakeWindow then adds initialised windows to the pool, from where the manager moves
 * them to the stack when they open. Tests act through clicks and the back action and read the
 * stack order, the parents and the recorded focus changes.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/MVP/BaseViewAnimation.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/Core/FocusManager.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/InteractableGroup.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "tests/engine/ui/UiFixture.h"

namespace Testing {

// An animation that ends when the test says so.
class ManualViewAnimation : public Korrin::Architecture::MVP::BaseViewAnimation {
public:
    // Starting an animation does nothing. The window stays in the middle of its show or hide until
    // the test calls InvokeShowedCallback or InvokeHiddenCallback, which makes it possible to act
    // in between.
    void Show() override {}
    void Hide() override {}
};

class WindowView : public Korrin::Architecture::MVP::View {};
// Separate types although their bodies are empty: Open<W> finds a window by type, so two windows
// that a test opens this way need different ones.
class WindowA : public Korrin::UI::WindowPresenter<WindowView> {};
class WindowB : public Korrin::UI::WindowPresenter<WindowView> {};
class EntryWindow : public Korrin::UI::WindowPresenter<WindowView> {};
class ExitWindow : public Korrin::UI::WindowPresenter<WindowView> {};
class BareWindow : public Korrin::UI::WindowPresenter<WindowView> {}; // no view on its object

// A canvas with a focus manager on the back action, a window manager with its stack, pool and
// a full-screen close layer whose click is the back action; windows are panels with a button.
class WindowScene : public UiFixture {
protected:
    WindowScene()
    {
        back = Engine::InputActions::Current().BackAction;
        auto* focusObject = Engine::GameObject::Create("FocusManager");
        // Inactive while _closeAction is set, so the focus manager already has its action when it
        // becomes active.
        focusObject->SetActive(false);
        focus = focusObject->AddComponent<Korrin::Core::FocusManager>();
        focus->_closeAction = back;
        focusObject->SetActive(true);

        manager = Engine::GameObject::Create("WindowManager")->AddComponent<Korrin::UI::WindowManager>();
        stack = Engine::GameObject::Create("Windows", canvasObject);
        stack->AddComponent<Engine::RectTransform>()->Stretch();
        pool = Engine::GameObject::Create("Pool", canvasObject);
        pool->AddComponent<Engine::RectTransform>()->Stretch();
        // An inactive parent keeps pooled windows out of the active hierarchy whatever their own
        // flag says.
        pool->SetActive(false);
        // The layer is a child of the stack like the open windows, so its sibling index decides
        // which of them it lies over.
        auto* layer = Engine::GameObject::Create("CloseLayer", stack);
        layer->AddComponent<Engine::RectTransform>()->Stretch();
        layer->AddComponent<Engine::Image>();
        layer->AddComponent<Engine::Button>()->OnClick.Subscribe([] { Korrin::Core::FocusManager::Close(); });
        layer->SetActive(false);
        manager->_windowStackParent = stack;
        manager->_windowPoolParent = pool;
        manager->_closeLayer = layer;
        // Records each focus change by window name, with "none" when no window has focus, so tests
        // can compare the whole sequence.
        manager->OnFocusedWindowChanged.Subscribe([this](Korrin::UI::IWindowPresenter* w) { focusChanges.push_back(NameOf(w)); });
    }

    // A panel at x (200 wide) with a button at its bottom-left corner; it starts in the pool.
    template <class W>
    W* MakeWindow(const std::string& name, float x, bool animated = false)
    {
        auto* object = Engine::GameObject::Create(name, pool);
        Place(object, x, 100, 200, 300);
        object->AddComponent<Engine::Image>();
        auto* view = object->AddComponent<WindowView>();
        auto* window = object->AddComponent<W>();
        auto* button = Make<Engine::Image>(name + "Button", object, 0, 0, 100, 40)->GetGameObject()->AddComponent<Engine::Button>();
        // Keyed by window name, so names have to differ within a test; a repeated name would
        // replace the earlier button.
        buttons[name] = button;
        auto* group = object->AddComponent<Korrin::UI::InteractableGroup>();
        group->GetComponentsInChildren();
        window->_interactableGroup = group;
        if (animated) {
            auto* animation = object->AddComponent<ManualViewAnimation>();
            view->_viewAnimation = animation;
        }
        object->SetActive(false);
        window->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
        return window;
    }

    static std::string NameOf(Korrin::UI::IWindowPresenter* window)
    {
        // A cast across from the interface to the component that implements it. A null window
        // gives null here and so becomes "none".
        auto* component = dynamic_cast<Engine::Component*>(window);
        return component ? component->GetGameObject()->Name() : "none";
    }
    // Bottom window first: opening B over A gives {"A", "B"}.
    std::vector<std::string> StackNames() const
    {
        std::vector<std::string> names;
        for (auto* w : manager->Stack()) names.push_back(NameOf(w));
        return names;
    }
    // Centre of a window's button on screen.
    void ClickButtonOf(const std::string& name)
    {
        auto rect = buttons[name]->GetGameObject()->GetComponent<Engine::RectTransform>()->WorldRect();
        Click(rect.Center().x, rect.Center().y);
    }
    // One frame passes between press and release, and the release makes the next call a fresh
    // press.
    void PressBack()
    {
        back->Press();
        Step();
        back->Release();
    }
    // Goes by the parent alone, not by whether the window is active.
    bool InPool(Engine::Component* window) const { return window->GetGameObject()->Parent() == pool; }

    std::shared_ptr<Engine::InputAction> back;
    Korrin::Core::FocusManager* focus = nullptr;
    Korrin::UI::WindowManager* manager = nullptr;
    Engine::GameObject* stack = nullptr;
    Engine::GameObject* pool = nullptr;
    std::map<std::string, Engine::Button*> buttons;
    std::vector<std::string> focusChanges;
};

} // namespace Testing
