#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RuntimePlatform.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneRegistry.h"

namespace Engine {

class Component;
class RoutineScheduler;

// The clocks. Game time is scaled; real and UTC time are not.
struct Clock {
    double gameTime = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double realTime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    double fixedAccumulator = 0.0;
    std::int64_t frameCount = 0;
    std::int64_t utcTicks = 0;
    bool inFixedStep = false;
};

// The engine: every object, the scenes, the clocks and the main loop's frame. One exists at a
// time (Current); tests make their own, so every test starts clean.
class Runtime final {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // One frame of dt seconds: fixed steps, start, update, routines, posted work, late update,
    // the before-render notification, deferred destroys, then queued scene loads.
    void Frame(double dt);
    bool InFrame() const { return _inFrame; }
    Clock& Clocks() { return _clock; }
    int TargetFrameRate = 60;
    bool ScreenNeverSleep = false;
    RuntimePlatform Platform = RuntimePlatform::LinuxPlayer;
    // Where the game keeps its files (saves, preferences); set by the executable or a test.
    std::string PersistentDataPath;
    // Asks the main loop to end after the current frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // The length of a headless frame: 1 / TargetFrameRate, or 1/60 when that is unset.
    double FrameLength() const;

    // Work for the main loop, run during the frame (or by Pump); continuations use it.
    void Post(std::function<void()> work);
    void Pump();

    Event<> OnFrameBegin;  // input and network backends poll here
    Event<> OnAfterFixedStep; // after each fixed step's updates: the physics stand-in runs here
    Event<> OnBeforeRender;
    Event<> OnRender;  // after the before-render notification: the renderer builds the frame here
    Event<SceneInstance*, SceneInstance*> OnActiveSceneChanged; // previous, new
    Event<SceneInstance*> OnSceneLoaded;
    Event<SceneInstance*> OnSceneUnloaded;

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Outside a frame the load happens at once; inside one it happens at the end of the frame.
    // Returns the loaded scene when done at once, else nullptr. Unknown names are logged.
    SceneInstance* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(SceneInstance* scene);
    SceneInstance* ActiveScene() const { return _scenes.Active(); }
    bool SetActiveScene(SceneInstance* scene);
    std::vector<SceneInstance*> LoadedScenes() const;
    SceneInstance* GetSceneByName(const std::string& name) const;
    SceneInstance* PersistentScene() { return _scenes.Persistent(); }
    void DontDestroyOnLoad(GameObject* object);

    // Objects.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> result;
        for (Component* c : _components)
            if (c && !c->IsDestroying() && (includeInactive || c->IsActiveAndEnabled()))
                if (auto* t = ComponentCast<T>(c)) result.push_back(t);
        return result;
    }
    // Visits every active and enabled component of type T without building a list.
    template <class T, class F>
    void ForEachActive(F&& visit) const
    {
        for (Component* c : _components)
            if (c && !c->IsDestroying() && c->IsActiveAndEnabled())
                if (auto* t = ComponentCast<T>(c)) visit(t);
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        for (Component* c : _components)
            if (c && !c->IsDestroying() && (includeInactive || c->IsActiveAndEnabled()))
                if (auto* t = ComponentCast<T>(c)) return t;
        return nullptr;
    }
    size_t ObjectCount() const { return _objects.size(); }
    // GameObject::Instantiate: clones the tree, then wakes it (unless a scene is being built,
    // whose end wakes everything).
    GameObject* Instantiate(const GameObject* original, GameObject* parent, CloneMap& map);

    // Application notifications, delivered to every active component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    bool IsQuitting() const { return _quitting; }

    // Per-runtime state keyed by type (singleton bookkeeping, the process-wide locator).
    template <class T>
    T& Global()
    {
        auto& slot = _globals[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    Random& SharedRandom() { return _random; }
    RoutineScheduler& Routines() { return *_routines; }

private:
    friend class GameObject;
    friend class Component;
    friend class Object;

    // Objects and components.
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    void Register(Component* component);
    void WakeComponent(Component* component);
    void WakeAll(const std::vector<GameObject*>& built);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void Activate(GameObject* object, bool active);
    void RequestDestroy(Object* object);
    void DestroyNow(Object* object);
    void DestroyObject(GameObject* object);
    void DestroyComponent(Component* component, bool detach);
    void ProcessDestroys();
    void Compact();
    GameObject* CloneTree(const GameObject* original, GameObject* parent, CloneMap& map, std::vector<Component*>& made);

    // Hooks, each guarded so one failing component doesn't stop the frame.
    template <class F>
    void Guard(Component* component, F&& call);
    void StartPending();
    void ForEachLive(void (Component::*hook)());

    // Scenes.
    SceneInstance* DoLoad(const std::string& name, LoadSceneMode mode);
    std::vector<GameObject*> BuildScene(const SceneBuilder& builder, SceneInstance& scene);
    void DoUnload(SceneInstance* scene);
    void ProcessLoads();
    void RemoveRoot(GameObject* object);
    void AddRoot(GameObject* object, SceneInstance* scene);
    SceneInstance* DefaultScene();

    Clock _clock;
    bool _inFrame = false;
    bool _quitting = false;
    bool _quitRequested = false;
    std::unordered_map<int, std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    size_t _liveComponents = 0;
    std::vector<std::weak_ptr<ObjectHandle>> _destroyQueue;
    std::vector<GameObject*>* _building = nullptr;
    SceneInstance* _buildingScene = nullptr;

    SceneRegistry _scenes;

    std::deque<std::function<void()>> _posted;
    std::unique_ptr<RoutineScheduler> _routines;
    Random _random;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _globals;
    // Activate's lists, kept so switching objects on and off allocates nothing once warm; one
    // set per nesting level, as a hook may switch other objects.
    struct ActivateLists {
        std::vector<GameObject*> order, stack;
        std::vector<Component*> components;
    };
    std::vector<std::unique_ptr<ActivateLists>> _activateLists;
    size_t _activateDepth = 0;
};

} // namespace Engine
