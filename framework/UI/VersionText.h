#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Korrin::UI {

// Shows the application's version when its object wakes.
class VersionText : public Engine::Component {
public:
    static std::string ApplicationVersion();

    // Set by the scene builder.
    Engine::Ref<Engine::TextLabel> Version;
    std::string Format = "Version {0}";

protected:
    void OnWake() override;
};

} // namespace Korrin::UI
