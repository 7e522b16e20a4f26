/*
 * Keeps the focus on the last registered element and hands it back when that element leaves. The
 * static calls forward to the existing instance, whose Do methods change the stack, tell elements
 * through SetFocusState and then raise OnFocusChanged. The stack holds plain pointers, so an
 * element must unregister before it is destroyed.
 */
#include "framework/Core/FocusManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Korrin::Core {

namespace {

std::string TypeNameOf(const Architecture::IFocusable* component)
{
    return component ? Engine::ShortTypeName(typeid(*component)) : std::string("null");
}

} // namespace

FocusManager* FocusManager::Existing() { return IsCreated() ? Instance() : nullptr; }

void FocusManager::Register(IFocusable* component)
{
    if (auto* manager = Existing()) manager->DoRegister(component);
}

void FocusManager::Unregister(IFocusable* component)
{
    if (auto* manager = Existing()) manager->DoUnregister(component);
}

void FocusManager::Close()
{
    if (auto* manager = Existing()) manager->DoClose();
}

Architecture::IFocusable* FocusManager::Active()
{
    auto* manager = Existing();
    return manager ? manager->Top() : nullptr;
}

bool FocusManager::IsActive(IFocusable* component)
{
    IFocusable* active = Active();
    return active && active == component;
}

void FocusManager::SetFocusState(IFocusable* component, bool state)
{
    auto* manager = Existing();
    if (manager && manager->_log)
        Engine::Log::Info("FocusManager.InvokeSetFocus focusable:" + TypeNameOf(component) + " state:" + (state ? "True" : "False"));
    // Works without a manager too; only the logging needs one.
    if (component) component->SetFocus(state);
}

void FocusManager::DoRegister(IFocusable* component)
{
    if (_log) Engine::Log::Info("FocusManager.Register " + TypeNameOf(component));
    // Registering an element again changes nothing: a covered one stays where it is and isn't
    // brought to the top.
    if (!component || std::find(_focusables.begin(), _focusables.end(), component) != _focusables.end()) return;
    // The old top loses the focus before the new one gains it, so two elements never hold it at
    // once through this path.
    if (IFocusable* top = Top()) SetFocusState(top, false);
    _focusables.push_back(component);
    SetFocusState(component, true);
    // Top is read again because a SetFocus call may itself have changed the stack.
    OnFocusChanged.Raise(Top());
}

void FocusManager::DoUnregister(IFocusable* component)
{
    if (_log) Engine::Log::Info("FocusManager.Unregister " + TypeNameOf(component));
    if (_focusables.empty()) return;
    if (Top() == component) {
        // Removed without a SetFocus(false) call; the leaving element isn't told. With A below B,
        // unregistering B gives A the focus.
        _focusables.pop_back();
        if (IFocusable* top = Top()) SetFocusState(top, true);
        // Raises null when the last element has left.
        OnFocusChanged.Raise(Top());
        return;
    }
    if (_log) Engine::Log::Error("FocusManager try unregister unfocused component " + TypeNameOf(Top()));
    // A covered element leaves where it stands, so this stack and the window stack stay in step;
    // the top keeps the focus and nothing is raised.
    auto it = std::find(_focusables.begin(), _focusables.end(), component);
    if (it != _focusables.end()) _focusables.erase(it);
}

void FocusManager::DoClose()
{
    if (_log) Engine::Log::Info("FocusManager.Close()");
    // The element stays on the stack, and Active still returns it until it is unregistered.
    if (IFocusable* top = Top()) SetFocusState(top, false);
}

void FocusManager::OnWake()
{
    SingletonComponent::OnWake();
    if (!_closeAction) return;
    // Nothing else listens to the back input: switched on here, so the back key reaches windows.
    _closeAction->Enable();
    // The lambda captures nothing and goes through the static Close, which looks up the current
    // instance on each press.
    _closeSubscription = _closeAction->OnPerformed.SubscribeScoped([] { Close(); });
}

void FocusManager::OnDestroy()
{
    // Dropped before the base teardown, so the back action can't call Close from here on.
    _closeSubscription.Reset();
    SingletonComponent::OnDestroy();
}

} // namespace Korrin::Core
