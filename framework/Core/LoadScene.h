#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Korrin::Core {

// Loads a named scene in place of the loaded ones, at once or asynchronously.
class LoadScene : public Engine::Component {
public:
    const std::string& Scene() const { return _scene; }
    void SetScene(std::string scene) { _scene = std::move(scene); }

    virtual void Load();
    virtual void Load(const std::string& scene);

    // Set by the scene builder.
    bool _async = false;
    std::string _scene;
    bool _loadOnStart = false;

protected:
    void OnStart() override;

private:
    static Engine::Routine LoadAsync(std::string scene);
};

} // namespace Korrin::Core
