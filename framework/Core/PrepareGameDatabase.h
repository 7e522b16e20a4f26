#pragma once

#include <memory>
#include <string>

#include "framework/Architecture/ServiceLocatorScope.h"
#include "framework/Core/GameDatabase.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::Core {

// Start-up step: builds the database's caches and registers it under its own class, once per
// scope and id. Content that can't be cached (a duplicate id) is logged and the step fails.
class PrepareGameDatabase : public Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::shared_ptr<GameDatabase> _gameDatabase;
    std::string id;
    Architecture::ServiceLocatorScope _serviceLocatorScope = Architecture::ServiceLocatorScope::Application;
};

} // namespace Korrin::Core
