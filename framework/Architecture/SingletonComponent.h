#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

namespace Korrin::Architecture {

// A scene component of which one instance is adopted per type. The adopted instance and the quit
// flag live in the engine runtime, not in statics, so every run (and every test) starts clean.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    // The adopted instance; else the first active T in the loaded scenes; else a new object named
    // after the type with a new T. Nothing while quitting with none adopted.
    static T* Instance()
    {
        auto& state = State();
        if (T* adopted = state._instance.Get()) return adopted;
        if (state._isQuit) return nullptr;
        auto& runtime = Engine::Runtime::Current();
        T* found = runtime.template FindObjectOfType<T>();
        if (!found) found = Engine::GameObject::Create(Engine::ShortTypeName<T>())->template AddComponent<T>();
        // Creating it woke it, which may already have adopted it.
        if (!state._instance) state._instance = found;
        return state._instance.Get();
    }

    // Whether an instance is adopted; never searches or creates.
    static bool IsCreated() { return static_cast<bool>(State()._instance); }

protected:
    void OnWake() override
    {
        auto& state = State();
        if (state._instance) return; // a duplicate is neither adopted nor destroyed
        state._isQuit = false;
        Instance();
    }

    void OnDestroy() override
    {
        // Only the adopted object's end forgets it: a duplicate going leaves the singleton alone.
        auto& state = State();
        if (state._instance.Get() != static_cast<T*>(this)) return;
        state._isQuit = true;
        state._instance.Reset();
    }

    void OnApplicationQuit() override { State()._isQuit = true; }

private:
    struct SingletonState {
        Engine::Ref<T> _instance;
        bool _isQuit = false;
    };
    static SingletonState& State() { return Engine::Runtime::Current().Global<SingletonState>(); }
};

} // namespace Korrin::Architecture
