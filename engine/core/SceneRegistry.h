#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneInstance.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// Builds a scene's hierarchy; objects created while it runs belong to the scene.
using SceneBuilder = std::function<void(SceneInstance&)>;

// The scene bookkeeping the runtime's loads work on: the registered builders, the loaded scenes
// in load order, the persistent scene, the active scene and the loads waiting for the end of the
// frame. The runtime keeps the order of a load (destroy, switch, build, wake).
class SceneRegistry final {
public:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        SceneInstance* unload = nullptr;
    };

    SceneRegistry();

    void Register(std::string name, SceneBuilder builder) { _builders[std::move(name)] = std::move(builder); }
    bool Has(const std::string& name) const { return _builders.contains(name); }
    // None for a name never registered.
    const SceneBuilder* Builder(const std::string& name) const;

    // A new loaded scene with the next handle, after the others.
    SceneInstance* Create(const std::string& name);
    // Takes the scene out of the loaded list; the caller keeps it alive while it is told about.
    std::unique_ptr<SceneInstance> Remove(SceneInstance* scene);
    std::vector<SceneInstance*> Loaded() const;
    SceneInstance* ByName(const std::string& name) const;
    SceneInstance* First() const { return _scenes.empty() ? nullptr : _scenes.front().get(); }

    SceneInstance* Active() const { return _active; }
    void SetActive(SceneInstance* scene) { _active = scene; }
    SceneInstance* Persistent() const { return _persistent.get(); }

    void Queue(PendingLoad load) { _pending.push_back(std::move(load)); }
    bool HasPending() const { return !_pending.empty(); }
    std::vector<PendingLoad> TakePending();

private:
    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::unique_ptr<SceneInstance>> _scenes;
    std::unique_ptr<SceneInstance> _persistent;
    SceneInstance* _active = nullptr;
    int _lastHandle = 0;
    std::vector<PendingLoad> _pending;
};

} // namespace Engine
