/*
 * Runs the main loop and manages the life of objects, components and scenes. Frame advances the
 * clock, starts new components, runs fixed steps, updates, routines, posted work and late updates,
 * raises the render events, then carries out the queued destroys and scene loads. Components made
 * while a scene or clone is being built wake together in WakeAll once it is whole. Destroying a
 * component only nulls its slot in _components, so loops by index stay valid until Compact closes
 * the gaps at the end of the frame. Lifecycle hooks run through Guard, which logs an exception and
 * lets the loop go on.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;

std::int64_t SystemUtcTicks()
{
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 ns long, so nanoseconds are divided by 100: one second is 10,000,000 ticks.
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

std::string Describe(Component* component)
{
    auto* object = component->GetGameObject();
    return object ? object->Path() : std::string("(detached component)");
}
} // namespace

namespace Detail {
// With a runtime the work waits for a later Pump, which logs what it throws; without one it runs
// inside this call and its exceptions reach the caller.
void PostToMainLoop(std::function<void()> work)
{
    if (auto* runtime = Runtime::TryCurrent())
        runtime->Post(std::move(work));
    else
        work();
}
} // namespace Detail

Runtime::Runtime() : _routines(std::make_unique<RoutineScheduler>())
{
    // A constructor that throws gets no destructor call, so g_current keeps pointing at the first
    // runtime.
    if (g_current) throw std::logic_error("Only one engine runtime may exist at a time.");
    g_current = this;
    _clock.utcTicks = SystemUtcTicks();
}

Runtime::~Runtime()
{
    // Tear down as a quit would: every object destroyed, pending work drained, then the globals.
    while (SceneInstance* scene = _scenes.First()) DoUnload(scene);
    // Copied because DestroyObject erases the root from this very list.
    auto persistentRoots = _scenes.Persistent()->_roots;
    for (GameObject* root : persistentRoots) DestroyObject(root);
    Pump();
    // Destroying a suspended coroutine runs the destructors of its locals, so the scheduler goes
    // while the globals and g_current are still there.
    _routines.reset();
    _posted.clear();
    _globals.clear();
    g_current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!g_current) throw std::logic_error("No engine runtime exists.");
    return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

double Runtime::FrameLength() const { return TargetFrameRate > 0 ? 1.0 / TargetFrameRate : 1.0 / 60.0; }

// ---- frame ----

void Runtime::Frame(double dt)
{
    if (dt < 0) dt = 0;
    _inFrame = true;
    ++_clock.frameCount;
    _clock.unscaledDeltaTime = dt;
    _clock.unscaledTime += dt;
    _clock.realTime += dt;
    // The cast truncates, so adding 0.5 rounds to the nearest tick: a dt of 1/60 s is 166666.67
    // ticks and adds 166667.
    _clock.utcTicks += static_cast<std::int64_t>(dt * 1e7 + 0.5);
    _clock.deltaTime = dt * _clock.timeScale;

    OnFrameBegin.Raise();
    StartPending();

    // Time that doesn't fill a step carries over: with a step of 0.02 and a delta of 0.05, two
    // steps run and 0.01 stays for the next frame. A step length of zero or less runs none, as the
    // loop could never use up the time.
    _clock.fixedAccumulator += _clock.deltaTime;
    // Guard against float drift leaving a step a hair short.
    while (_clock.fixedDeltaTime > 0 && _clock.fixedAccumulator + 1e-9 >= _clock.fixedDeltaTime) {
        _clock.fixedAccumulator -= _clock.fixedDeltaTime;
        _clock.fixedTime += _clock.fixedDeltaTime;
        _clock.inFixedStep = true;
        ForEachLive(&Component::OnFixedUpdate);
        OnAfterFixedStep.Raise();
        _clock.inFixedStep = false;
    }
    // The 1e-9 tolerance can let the last step take slightly more than was there, leaving a tiny
    // negative rest.
    if (_clock.fixedAccumulator < 0) _clock.fixedAccumulator = 0;
    // Moves on only after the fixed steps, so during them _clock.gameTime still holds the previous
    // frame's value.
    _clock.gameTime += _clock.deltaTime;

    ForEachLive(&Component::OnUpdate);
    // Routines come before the posted work, so what a routine posts here still runs in this frame,
    // ahead of the late updates.
    _routines->Pump();
    Pump();
    ForEachLive(&Component::OnLateUpdate);
    OnBeforeRender.Raise();
    OnRender.Raise();
    ProcessDestroys();
    ProcessLoads();
    // Comes last because it shifts slots, which would make a running loop over _components skip
    // entries.
    Compact();
    // Stays set through ProcessLoads, so a LoadScene call from a waking object is queued and taken
    // by the next round there.
    _inFrame = false;
}

void Runtime::Post(std::function<void()> work) { _posted.push_back(std::move(work)); }

void Runtime::Pump()
{
    // Work posted while draining runs in the same pump, bounded so a self-reposting loop can't hang.
    for (int round = 0; round < 1000 && !_posted.empty(); ++round) {
        // Moved out first, as work that posts more would otherwise grow the list being walked.
        // Whatever is left after 1000 rounds stays queued for the next pump.
        auto batch = std::move(_posted);
        _posted.clear();
        for (auto& work : batch) {
            try {
                work();
            } catch (...) {
                Log::Exception(std::current_exception(), "Main loop work");
            }
        }
    }
}

template <class F>
void Runtime::Guard(Component* component, F&& call)
{
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception(), Describe(component));
    }
}

void Runtime::StartPending()
{
    // The size is read again on each pass, so components that an OnStart adds are started here
    // too. Those added later in the frame get no updates until the next frame starts them.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c || c->_started || !c->_live || c->IsDestroying()) continue;
        c->_started = true;
        Guard(c, [c] { c->OnStart(); });
    }
}

void Runtime::ForEachLive(void (Component::*hook)())
{
    // The count is fixed up front, so components a hook adds aren't visited in this pass. Access
    // by index survives the vector growing meanwhile.
    size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (!c || !c->_live || !c->_started || c->IsDestroying()) continue;
        Guard(c, [c, hook] { (c->*hook)(); });
    }
}

// ---- objects ----

void Runtime::Adopt(std::unique_ptr<GameObject> object, GameObject* parent)
{
    GameObject* raw = object.get();
    // The map owns the object. Parents and scenes hold plain pointers to it, which DestroyObject
    // removes before it erases the entry.
    _objects.emplace(raw->InstanceId(), std::move(object));
    if (parent) {
        // A child takes its parent's scene even while a different scene is being built; only roots
        // go to the scene under construction or, failing that, the active one.
        raw->_parent = parent;
        raw->_scene = parent->_scene;
        parent->_children.push_back(raw);
    } else {
        AddRoot(raw, _buildingScene ? _buildingScene : DefaultScene());
    }
    if (_building) _building->push_back(raw);
}

void Runtime::Register(Component* component)
{
    // Lets DestroyComponent find the slot without a search, so Compact has to keep it up to date.
    component->_registryIndex = _components.size();
    _components.push_back(component);
    GameObject* object = component->_gameObject;
    // While a scene is being built, waking waits until the whole scene exists.
    if (_building && std::find(_building->begin(), _building->end(), object) != _building->end()) return;
    // On an inactive object the component stays asleep until Activate reaches it.
    if (object->ActiveInHierarchy()) {
        WakeComponent(component);
        if (component->_enabled) EnableComponent(component);
    }
}

void Runtime::WakeComponent(Component* component)
{
    if (component->_awoken) return;
    // Set before the hook, so an OnWake that switches its own object off and on doesn't wake the
    // component twice.
    component->_awoken = true;
    Guard(component, [component] { component->OnWake(); });
}

void Runtime::EnableComponent(Component* component)
{
    if (component->_live || component->IsDestroying()) return;
    if (!component->_enabled || !component->_gameObject->ActiveInHierarchy()) return;
    // Set before the hook, so that if OnEnable switches the object off again, DisableComponent
    // sees a live component and sends the matching OnDisable.
    component->_live = true;
    Guard(component, [component] { component->OnEnable(); });
}

void Runtime::DisableComponent(Component* component)
{
    if (!component->_live) return;
    component->_live = false;
    // Switching off ends the routines for good; enabling the component again doesn't bring them
    // back.
    component->StopAllRoutines();
    Guard(component, [component] { component->OnDisable(); });
}

// Sends the hooks only. The caller sets _activeSelf first, as DestroyObject does, because waking
// checks ActiveInHierarchy again for each object.
void Runtime::Activate(GameObject* object, bool active)
{
    // Hooks may call Activate again, so each depth has its own reusable lists and an inner call
    // can't overwrite the outer one's. They sit behind unique_ptr so that the outer reference
    // stays valid when the vector grows.
    if (_activateDepth == _activateLists.size()) _activateLists.push_back(std::make_unique<ActivateLists>());
    ActivateLists& lists = *_activateLists[_activateDepth++];
    struct Leave {
        size_t& depth;
        ~Leave() { --depth; }
    } leave{_activateDepth};
    // Parent first; a child switched off by itself keeps its subtree off.
    auto& order = lists.order;
    auto& stack = lists.stack;
    order.clear();
    stack.assign(1, object);
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o != object && !o->_activeSelf) continue;
        order.push_back(o);
        // The stack pops the last entry first, so pushing in reverse visits children in order: for
        // A and B, B is pushed first and A comes out first, followed by its whole subtree.
        for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(*it);
    }
    for (GameObject* o : order) {
        // Copy: a hook may add components.
        auto& components = lists.components;
        components.clear();
        for (auto& c : o->_components) components.push_back(c.get());
        for (Component* c : components) {
            // Skipped only when switching on: a component about to be destroyed must still get its
            // OnDisable.
            if (c->IsDestroying() && active) continue;
            if (active) {
                // An earlier hook may have switched this object off, in which case its remaining
                // components stay as they are.
                if (!o->ActiveInHierarchy()) break;
                WakeComponent(c);
                if (c->_enabled) EnableComponent(c);
            } else {
                DisableComponent(c);
            }
        }
    }
}

void Runtime::RequestDestroy(Object* object)
{
    object->_destroyRequested = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The whole subtree is going: nothing of it updates again this frame.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->_destroyRequested = true;
            for (auto& c : o->_components) c->_destroyRequested = true;
            for (GameObject* child : o->_children) stack.push_back(child);
        }
    }
    // Outside a frame the object is gone when this call returns; inside one it lasts until
    // ProcessDestroys, though its flags already stop further updates.
    if (!_inFrame) {
        DestroyNow(object);
        return;
    }
    // Queued by handle, so an object that went earlier, say along with its parent, is simply
    // passed over later.
    _destroyQueue.push_back(object->Handle());
}

void Runtime::DestroyNow(Object* object)
{
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyObject(go);
    else if (auto* component = dynamic_cast<Component*>(object))
        DestroyComponent(component, true);
}

void Runtime::DestroyObject(GameObject* object)
{
    if (!_objects.contains(object->InstanceId())) return;
    object->_destroyRequested = true;
    // Switch off, tell each component it is destroyed, then the children, then free.
    if (object->ActiveInHierarchy()) {
        // Cleared first, so that a hook run by Activate can't enable a component here again:
        // EnableComponent checks ActiveInHierarchy.
        object->_activeSelf = false;
        Activate(object, false);
    }
    auto components = std::vector<Component*>();
    for (auto& c : object->_components) components.push_back(c.get());
    // Without detaching, the components stay in the object's list until it is cleared below, after
    // the children have gone.
    for (Component* c : components) DestroyComponent(c, false);
    // Copied because each child erases itself from _children as it is destroyed.
    auto children = object->_children;
    for (GameObject* child : children) DestroyObject(child);
    if (object->_parent)
        std::erase(object->_parent->_children, object);
    else
        RemoveRoot(object);
    object->_components.clear();
    _objects.erase(object->InstanceId());
}

void Runtime::DestroyComponent(Component* component, bool detach)
{
    // A component that was already destroyed has a null slot, so a second call ends here.
    if (component->_registryIndex >= _components.size() || _components[component->_registryIndex] != component) return;
    component->_destroyRequested = true;
    DisableComponent(component);
    // DisableComponent returns early for a component that isn't live, so its routines need
    // stopping here as well.
    component->StopAllRoutines();
    // OnDestroy pairs with OnWake: a component that never woke isn't told.
    if (component->_awoken) Guard(component, [component] { component->OnDestroy(); });
    _components[component->_registryIndex] = nullptr;
    // From here a Ref to this component reads as none, even if its memory lasts until the owner
    // clears its list.
    component->_handle->object = nullptr;
    if (detach) {
        auto& list = component->_gameObject->_components;
        auto it = std::find_if(list.begin(), list.end(), [component](auto& p) { return p.get() == component; });
        if (it != list.end()) list.erase(it);
    }
}

void Runtime::ProcessDestroys()
{
    // OnDisable and OnDestroy hooks may request more destroys, which the next round takes. After
    // 100 rounds the rest waits for the next frame.
    for (int round = 0; round < 100 && !_destroyQueue.empty(); ++round) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& weak : queue)
            if (auto handle = weak.lock(); handle && handle->object) DestroyNow(handle->object);
    }
}

void Runtime::Compact()
{
    size_t out = 0;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c) continue;
        // For slots A, null, B, B moves from 2 to 1 and its index must follow, or DestroyComponent
        // would take it for already destroyed.
        c->_registryIndex = out;
        _components[out++] = c;
    }
    _components.resize(out);
}

// Wakes (and enables) everything made while waking was held back, in creation order.
void Runtime::WakeAll(const std::vector<GameObject*>& built)
{
    for (GameObject* object : built) {
        // Objects that are switched off stay asleep until they are activated.
        if (!_objects.contains(object->InstanceId()) || !object->ActiveInHierarchy()) continue;
        std::vector<Component*> components;
        for (auto& c : object->_components) components.push_back(c.get());
        for (Component* c : components) {
            if (c->IsDestroying()) continue;
            WakeComponent(c);
            if (c->_enabled) EnableComponent(c);
        }
    }
}

// ---- cloning ----

GameObject* Runtime::Instantiate(const GameObject* original, GameObject* parent, CloneMap& map)
{
    if (!original || !_objects.contains(original->InstanceId())) return nullptr;
    // While a scene is built its end wakes everything; otherwise the clone wakes here, whole.
    bool nested = _building != nullptr;
    std::vector<GameObject*> built;
    if (!nested) _building = &built;
    std::vector<Component*> made;
    GameObject* clone = nullptr;
    try {
        clone = CloneTree(original, parent, map, made);
        // Runs after the whole tree is copied, so a component can also be pointed at clones made
        // after it, and before waking, so OnWake already sees the new references.
        for (Component* c : made) Guard(c, [c, &map] { c->RemapAfterClone(map); });
    } catch (...) {
        Log::Exception(std::current_exception(), "Cloning " + original->Path());
    }
    // Adopt has put the new objects in the outer build's list, so the outer build wakes them.
    if (nested) return clone;
    _building = nullptr;
    WakeAll(built);
    return clone;
}

GameObject* Runtime::CloneTree(const GameObject* original, GameObject* parent, CloneMap& map, std::vector<Component*>& made)
{
    GameObject* clone = GameObject::Create(original->Name(), parent);
    map.Add(original, clone);
    // Written directly, so no hooks run; WakeAll later skips the objects that are off.
    clone->_activeSelf = original->_activeSelf;
    clone->Layer = original->Layer;
    clone->Tag = original->Tag;
    clone->_transform.SetLocalPosition(original->_transform.LocalPosition());
    clone->_transform.SetLocalRotation(original->_transform.LocalRotation());
    clone->_transform.SetLocalScale(original->_transform.LocalScale());
    std::vector<Component*> components;
    for (auto& c : original->_components) components.push_back(c.get());
    for (Component* c : components) {
        if (c->IsDestroying()) continue;
        Component* copy = c->CloneTo(*clone);
        if (!copy) {
            Log::Warning(Describe(c) + ": a " + ShortTypeName(typeid(*c)) + " can't be cloned; the clone goes without it.");
            continue;
        }
        if (typeid(*copy) != typeid(*c)) {
            // An inherited clone hook made the base class: refuse rather than clone the wrong thing.
            Log::Error(Describe(c) + ": " + ShortTypeName(typeid(*c)) + " doesn't clone itself; the clone goes without it.");
            DestroyComponent(copy, true);
            continue;
        }
        // Copied while the clone still sleeps, since WakeAll reads it to decide whether OnEnable
        // runs.
        copy->_enabled = c->_enabled;
        copy->SetName(clone->Name());
        map.Add(c, copy);
        made.push_back(copy);
    }
    auto children = original->_children;
    for (GameObject* child : children)
        if (!child->IsDestroying()) CloneTree(child, clone, map, made);
    return clone;
}

// ---- application notifications ----

void Runtime::SendApplicationPause(bool paused)
{
    auto snapshot = _components;
    for (Component* c : snapshot)
        if (c && c->_live) Guard(c, [c, paused] { c->OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused)
{
    auto snapshot = _components;
    for (Component* c : snapshot)
        if (c && c->_live) Guard(c, [c, focused] { c->OnApplicationFocus(focused); });
}

void Runtime::SendApplicationQuit()
{
    _quitting = true;
    auto snapshot = _components;
    for (Component* c : snapshot)
        if (c && c->_live) Guard(c, [c] { c->OnApplicationQuit(); });
}

// ---- scenes ----

void Runtime::RegisterScene(std::string name, SceneBuilder builder) { _scenes.Register(std::move(name), std::move(builder)); }

bool Runtime::HasScene(const std::string& name) const { return _scenes.Has(name); }

// A null result means an unknown scene or, during a frame, a load put off to its end; only a call
// outside a frame gets the scene back.
SceneInstance* Runtime::LoadScene(const std::string& name, LoadSceneMode mode)
{
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered.");
        return nullptr;
    }
    if (_inFrame) {
        _scenes.Queue({name, mode, nullptr, nullptr});
        return nullptr;
    }
    return DoLoad(name, mode);
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    auto operation = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered.");
        // A refused load completes too, with a null scene, so a routine awaiting it isn't held
        // forever.
        operation->Complete(nullptr);
        return operation;
    }
    // Always finishes at the end of a frame, never inside the caller.
    _scenes.Queue({name, mode, operation, nullptr});
    return operation;
}

std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(SceneInstance* scene)
{
    auto operation = std::make_shared<AsyncOperation>();
    // The scene pointer marks this entry as an unload, for which ProcessLoads reads neither name
    // nor mode.
    _scenes.Queue({"", LoadSceneMode::Additive, operation, scene});
    return operation;
}

void Runtime::ProcessLoads()
{
    // Loads requested while one batch is carried out go into the next round. The limit stops
    // scenes that keep loading each other from holding the frame; the rest waits for the next one.
    for (int round = 0; round < 100 && _scenes.HasPending(); ++round) {
        for (auto& load : _scenes.TakePending()) {
            SceneInstance* scene = nullptr;
            if (load.unload) {
                DoUnload(load.unload);
            } else {
                scene = DoLoad(load.name, load.mode);
            }
            if (load.operation) load.operation->Complete(scene);
        }
    }
}

SceneInstance* Runtime::DoLoad(const std::string& name, LoadSceneMode mode)
{
    const SceneBuilder* builder = _scenes.Builder(name);
    if (!builder) return nullptr;
    SceneInstance* previous = _scenes.Active();

    if (mode == LoadSceneMode::Single) {
        // 1. Destroy: the old scenes' objects go.
        for (SceneInstance* s : _scenes.Loaded()) DoUnload(s);
        // DoUnload has freed that scene, so the event below must not pass it on.
        previous = nullptr;
    }
    SceneInstance* scene = _scenes.Create(name);

    // 2. Switch: the active scene changes (the scene-scoped registries empty themselves here).
    if (mode == LoadSceneMode::Single || !_scenes.Active()) {
        // Done before waking, so that parentless objects created by wake hooks land in the new
        // active scene.
        _scenes.SetActive(scene);
        OnActiveSceneChanged.Raise(previous, scene);
    }

    // 3. Build: the builder lays out the hierarchy; nothing wakes until the whole scene exists.
    std::vector<GameObject*> built = BuildScene(*builder, *scene);

    // 4. Wake: every new object wakes (and enables); starts follow before their first update.
    WakeAll(built);
    OnSceneLoaded.Raise(scene);
    return scene;
}

std::vector<GameObject*> Runtime::BuildScene(const SceneBuilder& builder, SceneInstance& scene)
{
    std::vector<GameObject*> built;
    // Saved and restored because a builder may itself load a scene, and the outer build must then
    // go on collecting its own objects.
    auto* outerBuilding = _building;
    auto* outerScene = _buildingScene;
    _building = &built;
    _buildingScene = &scene;
    try {
        builder(scene);
    } catch (...) {
        Log::Exception(std::current_exception(), "Building scene '" + scene.Name() + "'");
    }
    _building = outerBuilding;
    _buildingScene = outerScene;
    return built;
}

void Runtime::DoUnload(SceneInstance* scene)
{
    if (!scene || !scene->_loaded) return;
    // Copied because destroying a root removes it from the scene's list.
    auto roots = scene->_roots;
    for (GameObject* root : roots) DestroyObject(root);
    scene->_loaded = false;
    OnSceneUnloaded.Raise(scene);
    // Holds the scene until this method returns, as the comparison and OnActiveSceneChanged below
    // still use it.
    const std::unique_ptr<SceneInstance> keep = _scenes.Remove(scene);
    if (_scenes.Active() == scene) {
        // With no scene left the active one becomes null and no event is raised; DefaultScene
        // makes a new one when needed.
        _scenes.SetActive(_scenes.First());
        if (_scenes.Active()) OnActiveSceneChanged.Raise(scene, _scenes.Active());
    }
}

bool Runtime::SetActiveScene(SceneInstance* scene)
{
    if (!scene || !scene->_loaded || scene == _scenes.Persistent()) return false;
    if (scene == _scenes.Active()) return true;
    SceneInstance* previous = _scenes.Active();
    _scenes.SetActive(scene);
    OnActiveSceneChanged.Raise(previous, scene);
    return true;
}

std::vector<SceneInstance*> Runtime::LoadedScenes() const { return _scenes.Loaded(); }

SceneInstance* Runtime::GetSceneByName(const std::string& name) const { return _scenes.ByName(name); }

void Runtime::DontDestroyOnLoad(GameObject* object)
{
    if (!object) return;
    while (object->_parent) object = object->_parent; // only whole roots persist
    if (object->_scene == _scenes.Persistent()) return;
    // Unloading destroys the roots in a scene's list, so changing lists is what spares the object.
    // Removal comes first because it reads _scene, which AddRoot overwrites.
    RemoveRoot(object);
    AddRoot(object, _scenes.Persistent());
}

void Runtime::RemoveRoot(GameObject* object)
{
    if (object->_scene) std::erase(object->_scene->_roots, object);
}

void Runtime::AddRoot(GameObject* object, SceneInstance* scene)
{
    object->_scene = scene;
    if (scene) scene->_roots.push_back(object);
    // Descendants store the scene themselves, so the whole subtree is updated with its root.
    std::vector<GameObject*> stack(object->_children.begin(), object->_children.end());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_scene = scene;
        for (GameObject* c : o->_children) stack.push_back(c);
    }
}

SceneInstance* Runtime::DefaultScene()
{
    // Objects made before any scene load live in an untitled scene, as on a fresh engine.
    if (!_scenes.Active()) _scenes.SetActive(_scenes.Create("Untitled"));
    return _scenes.Active();
}

} // namespace Engine
