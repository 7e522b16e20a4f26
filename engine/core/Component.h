#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class CloneMap;
class Collider;
class GameObject;
class Transform;
struct RoutineEntry;

// A behaviour on a game object. The runtime calls the hooks: wake once when the object is first
// active, enable/disable as it switches, start once before its first update, then update,
// late update and fixed step while active and enabled, destroy once at the end.
class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Engine::Transform& Transform() const;
    // A small dense number for the component's own (most derived) type, looked up once per
    // component: the key of ComponentCast's per-type tables.
    int TypeKey() const
    {
        if (_typeKey < 0) _typeKey = KeyOf(typeid(*this));
        return _typeKey;
    }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return _started; }

    // Runs the routine at once up to its first wait; it stops when this component is disabled,
    // its object switched off or destroyed. An exception escaping the routine is logged with the
    // object's path and handed to onError when given.
    RoutineHandle StartRoutine(Routine routine, std::function<void(std::exception_ptr)> onError = {});
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Component();

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Trigger notifications (PhysicsWorld), after a fixed step: another collider began or ended
    // touching a collider of this object, where one of the two is a trigger.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    // Cloning (GameObject::Instantiate). A component that can be cloned adds a copy of its set-up
    // to the clone's object and returns it; the default can't, and the clone goes without it.
    // Every class that adds set-up fields overrides it (a clone of another class is refused).
    virtual Component* CloneTo(GameObject& /*clone*/) const { return nullptr; }
    // After the whole tree is cloned: point references at template objects to their clones.
    virtual void RemapAfterClone(const CloneMap& /*map*/) {}

private:
    static int KeyOf(const std::type_info& type);

    friend class Runtime;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class PhysicsWorld;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false; // enabled hook delivered and not yet disabled
    size_t _registryIndex = 0;
    mutable int _typeKey = -1;
    std::vector<std::shared_ptr<RoutineEntry>> _routines;
};

} // namespace Engine
