#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/SingletonComponent.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::Core {

// A singleton that runs its start task when it starts and reaches services through the
// process-wide locator.
template <class T>
class CoreSingleton : public Architecture::SingletonComponent<T> {
public:
    Architecture::ScopedServiceLocator& ServiceLocator() const { return Architecture::AppServiceLocator::Instance(); }

    // Set by the scene builder; may be empty.
    Engine::Ref<Tasks::BaseTask> OnStartTask;

protected:
    // Steps that finish within their activation finish inside this call.
    void OnStart() override
    {
        Tasks::BaseTask* task = OnStartTask.Get();
        if (!task) return;
        task->Initialize();
        Tasks::BaseTask::ActivateGuarded(task);
    }
};

} // namespace Korrin::Core
