/*
 * Shows pooled UI markers over world objects. ShowChild and HideChild work on a table from target
 * handle to marker, while a separate list of active markers drives the positioning before each
 * render. The pool's hooks keep the two in step: the get hook fills the list, and the put hook
 * clears the list, the table entry and the target. Initialize finds the canvas and builds the
 * pool; until it has run, showing, hiding and positioning do nothing.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/IServiceLocatorStoreData.h"
#include "framework/Architecture/MVP/BaseWorldSpaceUIComponent.h"
#include "framework/Architecture/MVP/Presenter.h"
#include "framework/Architecture/VantorObjectPool.h"

namespace Korrin::Architecture::MVP {

// Keeps pooled screen markers glued to world objects: each followed object gets one marker,
// moved right before every canvas render to the object's position through the main camera.
// Markers are keyed by the object's handle, so a new object at a freed address never finds
// an old marker, and the markers of destroyed objects go back to the pool.
template <class T>
class BaseWorldSpacePresenter : public Presenter, public IServiceLocatorStoreData {
public:
    using Marker = BaseWorldSpaceUIComponent<T>;

    std::string ServiceLocatorID() const override { return _serviceLocatorID; }
    ServiceLocatorScope Scope() const override { return _scope; }
    void SetFocus(bool) override {}

    // Showing a target that already has a marker takes no second one; it only runs the callback
    // again on the existing marker.
    void ShowChild(Engine::GameObject* target, const std::function<void(Marker*)>& callback = {})
    {
        if (!Initialized() || !target || !_pool) return;
        const Engine::ObjectHandle* key = target->Handle().get();
        auto it = _dict.find(key);
        if (it == _dict.end()) {
            Marker* marker = _pool->Get(_content.Get());
            if (!marker) return;
            marker->SetTarget(target);
            it = _dict.emplace(key, Entry{target->Handle(), marker}).first;
        }
        if (callback) callback(it->second.marker.Get());
    }
    void HideChild(Engine::GameObject* target)
    {
        if (!Initialized() || !target) return;
        auto it = _dict.find(target->Handle().get());
        if (it == _dict.end()) return;
        if (Marker* marker = it->second.marker.Get()) _pool->Put(marker); // its hook removes the entry
        // Still needed after the hook: when the marker itself is gone, Put is not called and the
        // entry would stay behind. Erasing by key does nothing if the entry has already been
        // removed.
        _dict.erase(target->Handle().get());
    }

    // Does nothing at all while the canvas is missing or inactive. Markers of destroyed targets
    // are returned before the camera is checked, so they are cleared even when there is no main
    // camera.
    virtual void UpdatePositions()
    {
        Engine::Canvas* canvas = _canvas.Get();
        if (!Initialized() || !canvas || !canvas->IsActiveAndEnabled()) return;
        ReturnMarkersOfDestroyedTargets();
        Engine::Camera* camera = MainCamera();
        if (!camera) return;
        for (size_t i = _active.size(); i-- > 0;) {
            Marker* marker = _active[i].Get();
            if (!marker || !marker->Target()) continue;
            if (auto* rect = marker->CachedRectTransform())
                rect->AnchoredPosition = WorldToCanvasPosition(*canvas, *camera, marker->Target()->Transform().Position());
        }
    }

    // The camera's viewport point of the position scaled to the root canvas's rectangle.
    static Engine::Vector2 WorldToCanvasPosition(const Engine::Canvas& canvas, const Engine::Camera& camera, Engine::Vector3 position)
    {
        const Engine::Vector3 viewport = camera.WorldToViewportPoint(position);
        const Engine::Rect rect = canvas.RootFrame().Local;
        // A viewport point of (0.5, 0.25) on a 1920 by 1080 canvas gives (960, 270). Nothing is
        // clamped here, so a target outside the view gets a position outside the rectangle.
        return {viewport.x * rect.width, viewport.y * rect.height};
    }

    Engine::Camera* MainCamera()
    {
        // The camera is looked up only while the reference is empty, so a later change of main
        // camera is not noticed as long as the cached one lives.
        if (!_camera) _camera = Engine::Camera::Main();
        return _camera.Get();
    }
    size_t ActiveCount() const { return _active.size(); }
    size_t PooledCount() const { return _pool ? _pool->Count() : 0; }

    // Set by the scene builder.
    std::string _serviceLocatorID;
    ServiceLocatorScope _scope = ServiceLocatorScope::Scene;
    Engine::Ref<Marker> _template;
    Engine::Ref<Engine::GameObject> _objectPoolLimbo;
    Engine::Ref<Engine::GameObject> _content;
    std::int32_t _preinstanciatedItemsCount = 0;

protected:
    void Initialize() override
    {
        Presenter::Initialize();
        Engine::GameObject* root = GetGameObject();
        while (root->Parent()) root = root->Parent();
        // Only the topmost ancestor is searched. If it carries no canvas, UpdatePositions returns
        // early and markers are never moved.
        _canvas = root->GetComponent<Engine::Canvas>();
        _dict.clear();
        _active.clear();
        _pool = std::make_unique<VantorObjectPool<Marker>>(_template.Get(), _objectPoolLimbo.Get());
        _pool->InstantiateAction = [this](Marker* marker) {
            // The marker's own presenter is optional, and it is initialized only when this
            // presenter has a service locator to hand over.
            if (auto* presenter = marker->Presenter(); presenter && ServiceLocator()) presenter->InvokeInitialization(*ServiceLocator());
        };
        _pool->GetAction = [this](Marker* marker) {
            marker->GetGameObject()->SetActive(true);
            // The search keeps a marker from entering the list twice.
            if (std::find(_active.begin(), _active.end(), Engine::Ref<Marker>(marker)) == _active.end()) _active.emplace_back(marker);
        };
        _pool->PutAction = [this](Marker* marker) {
            std::erase(_active, Engine::Ref<Marker>(marker));
            // Matches by marker because the hook is not given the target's key. Callers must
            // therefore not be iterating over _dict when they call Put.
            std::erase_if(_dict, [marker](const auto& entry) { return entry.second.marker.Get() == marker; });
            marker->SetTarget(nullptr);
            marker->GetGameObject()->SetActive(false);
        };
        // Comes after the hooks are assigned, so they are in place before the pool makes its first
        // marker.
        if (_preinstanciatedItemsCount > 0) _pool->Preinstantiate(_preinstanciatedItemsCount);
    }
    void Deinitialize() override
    {
        if (_pool) _pool->Deactivate();
        Presenter::Deinitialize();
    }
    void OnEnable() override
    {
        Presenter::OnEnable();
        _beforeRender = Engine::Runtime::Current().OnBeforeRender.SubscribeScoped([this] { UpdatePositions(); });
        // Positions the markers at once instead of leaving them at their old places until the next
        // render.
        UpdatePositions();
    }
    void OnDisable() override
    {
        Presenter::OnDisable();
        // The callback captures this, so the subscription must not outlast the enabled state.
        _beforeRender.Reset();
    }

private:
    struct Entry {
        std::shared_ptr<Engine::ObjectHandle> target; // kept, so its address is never reused while keyed
        Engine::Ref<Marker> marker;
    };

    void ReturnMarkersOfDestroyedTargets()
    {
        // Markers are collected first and returned after the loop, because the put hook erases
        // from _dict and would invalidate the iteration. An entry whose marker is gone too is just
        // dropped.
        std::vector<Marker*> orphans;
        for (auto& [key, entry] : _dict)
            if (!entry.target->object)
                if (Marker* marker = entry.marker.Get()) orphans.push_back(marker);
        std::erase_if(_dict, [](const auto& entry) { return !entry.second.target->object; });
        for (Marker* marker : orphans) _pool->Put(marker);
    }

    std::unique_ptr<VantorObjectPool<Marker>> _pool;
    std::map<const Engine::ObjectHandle*, Entry> _dict;
    std::vector<Engine::Ref<Marker>> _active;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Camera> _camera;
    Engine::ScopedSubscription _beforeRender;
};

} // namespace Korrin::Architecture::MVP
