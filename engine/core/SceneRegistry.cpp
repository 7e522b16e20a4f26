/*
 * Holds the loaded scenes in load order and keeps the persistent scene apart, so listing and name
 * lookup don't return it. Callers get raw pointers to separately allocated scenes, which stay
 * valid while the list grows or shrinks. Remove ends that by handing the scene's ownership to its
 * caller.
 */
#include "engine/core/SceneRegistry.h"

#include <algorithm>

namespace Engine {

SceneRegistry::SceneRegistry() : _persistent(std::make_unique<SceneInstance>())
{
    _persistent->_name = "DontDestroyOnLoad";
    _persistent->_handle = -1;
    _persistent->_loaded = true;
}

const SceneBuilder* SceneRegistry::Builder(const std::string& name) const
{
    auto it = _builders.find(name);
    return it == _builders.end() ? nullptr : &it->second;
}

SceneInstance* SceneRegistry::Create(const std::string& name)
{
    auto scene = std::make_unique<SceneInstance>();
    scene->_name = name;
    // Handles count up from 1 and aren't given out again after a scene is removed.
    scene->_handle = ++_lastHandle;
    scene->_loaded = true;
    _scenes.push_back(std::move(scene));
    return _scenes.back().get();
}

std::unique_ptr<SceneInstance> SceneRegistry::Remove(SceneInstance* scene)
{
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& s) { return s.get() == scene; });
    if (it == _scenes.end()) return nullptr;
    std::unique_ptr<SceneInstance> keep = std::move(*it);
    _scenes.erase(it);
    return keep;
}

std::vector<SceneInstance*> SceneRegistry::Loaded() const
{
    std::vector<SceneInstance*> result;
    for (auto& s : _scenes) result.push_back(s.get());
    return result;
}

SceneInstance* SceneRegistry::ByName(const std::string& name) const
{
    for (auto& s : _scenes)
        if (s->_name == name) return s.get();
    return nullptr;
}

std::vector<SceneRegistry::PendingLoad> SceneRegistry::TakePending()
{
    // Loads queued while the caller works through these wait for the next call.
    auto loads = std::move(_pending);
    _pending.clear();
    return loads;
}

} // namespace Engine
