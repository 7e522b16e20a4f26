/*
 * Implements the parts of a component that need its game object or the runtime: type numbering,
 * switching on and off, and routines. SetEnabled records the flag and lets the runtime act on it
 * only for a woken component on an active object. Routines run in the runtime's scheduler, while
 * the component keeps shared entries so that it can stop them all together.
 */
#include "engine/core/Component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {

Component::Component() : Object("") {}

Component::~Component() = default;

int Component::KeyOf(const std::type_info& type)
{
    // The audio thread never touches components, but tests may run runtimes side by side.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, int> keys;
    std::lock_guard lock(mutex);
    // The size is read before the insertion, so new types get 0, 1, 2 and so on, while a known
    // type keeps its number.
    return keys.try_emplace(std::type_index(type), static_cast<int>(keys.size())).first->second;
}

Engine::Transform& Component::Transform() const { return _gameObject->Transform(); }

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Here only the flag changes; no hook is due yet.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || !_awoken) return;
    auto& runtime = Runtime::Current();
    if (enabled)
        runtime.EnableComponent(this);
    else
        runtime.DisableComponent(this);
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine, std::function<void(std::exception_ptr)> onError)
{
    // A switched-off component can't run routines, as with the engine this stands in for.
    if (!IsActiveAndEnabled() || IsDestroying()) return RoutineHandle();
    auto entry = Runtime::Current().Routines().Start(this, std::move(routine), std::move(onError));
    // A routine may end during its first run, and then there is nothing left to stop later.
    if (!entry->finished) _routines.push_back(entry);
    return RoutineHandle(entry);
}

void Component::StopRoutine(RoutineHandle& handle)
{
    // Another component's routine is left running, but the caller's handle is cleared either way.
    if (auto entry = handle.Entry())
        if (entry->owner == this) Runtime::Current().Routines().Stop(entry);
    handle.Reset();
}

void Component::StopAllRoutines()
{
    // Loops over a copy, so a change to _routines while stopping can't upset the iteration.
    auto routines = _routines;
    for (auto& entry : routines) Runtime::Current().Routines().Stop(entry);
}

} // namespace Engine
