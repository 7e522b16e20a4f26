#pragma once

#include <memory>

#include "framework/RPG/Quests/QuestsGameDatabase.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG::Quests {

// Start-up step: a plain quest service over the database, registered under its id, unless one is.
class CreateQuestService : public Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::shared_ptr<QuestsGameDatabase> _questDatabase;
};

} // namespace Korrin::RPG::Quests
