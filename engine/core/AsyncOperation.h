#pragma once

#include "engine/core/Event.h"

namespace Engine {

class SceneInstance;

// A scene load or unload in progress. Routines co_await it; others poll IsDone or listen.
class AsyncOperation final {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : _progress; }
    SceneInstance* Scene() const { return _scene; }
    Event<> Completed;

    void SetProgress(float progress) { _progress = progress; }
    void Complete(SceneInstance* scene)
    {
        if (_done) return;
        _scene = scene;
        _done = true;
        Completed.Raise();
    }

private:
    bool _done = false;
    float _progress = 0.0f;
    SceneInstance* _scene = nullptr;
};

} // namespace Engine
