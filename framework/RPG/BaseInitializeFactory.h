#pragma once

#include <memory>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/ServiceLocatorScope.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG::Items {

// A start-up step that registers a factory of type T in its scope unless one is there already.
template <class T>
class BaseInitializeFactory : public Tasks::BaseTask {
public:
    void Activate() override
    {
        BaseTask::Activate();
        auto& locator = Architecture::AppServiceLocator::Instance();
        if (!locator.Get<T>(_scope)) locator.Register<T>(CreateInstance(), _scope);
        Done(true);
    }

    Architecture::ServiceLocatorScope _scope = Architecture::ServiceLocatorScope::Application;

protected:
    virtual std::shared_ptr<T> CreateInstance() = 0;
};

} // namespace Korrin::RPG::Items
