#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Tasks/State.h"

namespace Korrin::Tasks {

// A node of a task tree; its children are the tasks on the direct child objects of its object.
// Parents call Initialize once, then Activate, and treat an ended state as completion.
// A synchronous step overrides Activate (base first) and calls Done before returning; an
// asynchronous one returns true from InvokeAsync and does its work in IE_ActivationAsync.
class BaseTask : public Engine::Component {
public:
    Engine::Event<Tasks::State> OnStateChanged; // after the new state is stored, on real changes

    virtual bool InvokeAsync() const { return false; }
    virtual void Initialize();
    virtual void Deinitialize();
    virtual void Activate();
    virtual void Deactivate();
    virtual void Done(bool success);
    virtual void Restart();

    Tasks::State State() const { return _state; }
    void SetState(Tasks::State state);

    // Activates a task at the tree's boundary: a step whose work throws is logged with its
    // object's path and ends as a failure, so its group goes on instead of waiting for ever.
    static void ActivateGuarded(BaseTask* task);

protected:
    virtual Engine::Routine IE_ActivationAsync();

    // Fills an empty list with the first task of each direct child object, in hierarchy order.
    void InitializeTasks(std::vector<Engine::Ref<BaseTask>>& list);
    // Collects every T on the direct children, whether or not the list is empty.
    template <class T>
    void InitializeTasks(std::vector<Engine::Ref<T>>& list)
    {
        for (Engine::GameObject* child : GetGameObject()->Children())
            for (T* task : child->GetComponents<T>()) list.emplace_back(task);
    }

    static void SwitchObject(BaseTask* task, bool on);

private:
    void OnRoutineFailed();

    Tasks::State _state = Tasks::State::Inactive;
    Engine::RoutineHandle _activation;
};

} // namespace Korrin::Tasks
