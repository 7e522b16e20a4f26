/*
 * Builds the layered car graphic for currentDesign with coroutines and keeps the objects for
 * reuse. Refresh starts BuildRoutine, which wipes the old content, loads the decal, starts one
 * BuildLayer per layer, waits for them and stores a snapshot for HasVisualChanges to compare with
 * next time. Each build carries a version number, checked after waits, so that an overtaken build
 * stops touching shared state. Sprites come from a counted cache, and the references of loaded
 * ones are kept in _acquired or _wheelAcquired until they are given back. The remaining methods
 * make random designs and export the current one.
 */
#include "game/Cars/CarVisualizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "framework/Core/SpriteAssetCache.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/OpponentCarDesign.h"

namespace DragRacing::Cars {

// A layer not listed here gets neither a decal mask nor a decal renderer, whatever its sprites are
// called.
const std::vector<CarDesignLayers> CarVisualizer::_decalLayers = {
    CarDesignLayers::body,        CarDesignLayers::front_arch, CarDesignLayers::rear_arch, CarDesignLayers::front_bumper,
    CarDesignLayers::rear_bumper, CarDesignLayers::side_skirt, CarDesignLayers::rear_wing,
};

namespace {

bool Approximately(float a, float b)
{
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

// Compares the squared distance, so 1e-10 stands for points less than 0.00001 apart.
bool SameVector(Engine::Vector2 a, Engine::Vector2 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

// Mixes the value into the running seed, so the same values in another order normally give another
// result.
void Combine(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }

bool EndsWith(const std::string& text, const char* suffix)
{
    const std::size_t n = std::char_traits<char>::length(suffix);
    // The length test comes first because the subtraction would wrap around for a text shorter
    // than the suffix.
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// Counts a layer routine as done however it ends, even when its frame is dropped.
struct CountOnExit {
    // Shared with the build routine, so the count can still be raised after that routine's frame
    // is gone.
    std::shared_ptr<int> counter;
    ~CountOnExit() { ++*counter; }
};

// An acquisition still in flight when its routine is dropped (the component was disabled or
// destroyed) is given back, so the cache's count never leaks.
struct PendingAcquisition {
    enum class State { Pending, Delivered, Settled };
    AssetUtils::AssetReference reference;
    // Shared with the load callback, which may run after this object is gone and still needs
    // somewhere to write.
    std::shared_ptr<State> state = std::make_shared<State>(State::Pending);
    ~PendingAcquisition()
    {
        // Settled means that nothing is left to give back here, either because no sprite came or
        // because LoadSprite has taken charge of the reference. Pending and Delivered both still
        // need the release. With no current runtime the release is skipped.
        if (*state != State::Settled && Engine::Runtime::TryCurrent()) AssetUtils::SpriteAssetCache::Release(&reference);
    }
};

Engine::Vector3 Flat(Engine::Vector2 v) { return {v.x, v.y, 0}; }

} // namespace

// Floats and offsets are compared with a tolerance, while the tint, the order flag and the layer
// signature must match exactly.
bool CarVisualizer::VisualRefreshState::Equals(const VisualRefreshState& other) const
{
    return Approximately(SuspensionHeight, other.SuspensionHeight) && Approximately(RoofRackAngle, other.RoofRackAngle)
        && Approximately(DesignSuspensionHeight, other.DesignSuspensionHeight) && WindowTransparency == other.WindowTransparency
        && SameVector(CenterOffset, other.CenterOffset) && SameVector(FrontWheelsOffset, other.FrontWheelsOffset)
        && SameVector(RearWheelsOffset, other.RearWheelsOffset) && SameVector(FrontLightsOffset, other.FrontLightsOffset)
        && SameVector(DecalsOffset, other.DecalsOffset) && SameVector(RoofRackOffset, other.RoofRackOffset)
        && OverrideDefaultLayerOrders == other.OverrideDefaultLayerOrders && LayerSignature == other.LayerSignature;
}

// --- lifecycle -------------------------------------------------------------------------------

void CarVisualizer::OnWake()
{
    // BuildRoutine writes into this object's parts without a null check, so it has to exist before
    // the first build.
    if (!_cachedCarDesign) _cachedCarDesign = std::make_shared<CarDesign>();
}

void CarVisualizer::OnDisable() { StopBuildAndRestoreSortingGroups(); }

void CarVisualizer::OnDestroy()
{
    // The build is stopped before its references are released, so it can't go on adding to the
    // list.
    StopBuildAndRestoreSortingGroups();
    ReleaseAll();
    // The wheels' sprites go with the car.
    for (auto& [renderer, reference] : _wheelAcquired) AssetUtils::SpriteAssetCache::Release(&reference);
    _wheelAcquired.clear();
}

// --- public interface ------------------------------------------------------------------------

void CarVisualizer::Refresh(std::function<void()> onCompleted)
{
    // Layer routines are started on their own, outside _runningBuild, so stopping that one routine
    // is not enough. The new number sets this build apart from whatever the old one left running.
    StopBuildAndRestoreSortingGroups();
    ++_buildVersion;
    _runningBuild = StartRoutine(BuildRoutine(_buildVersion, std::move(onCompleted)));
}

void CarVisualizer::Clear() { ClearInternal(true); }

void CarVisualizer::SuspensionHeightChanged()
{
    // The build and CaptureState read the height from the design whenever there is one, so the
    // component's value has to be copied over before the refresh.
    if (currentDesign) currentDesign->SuspensionHeight = SuspensionHeight;
    Refresh();
}

void CarVisualizer::RestoreAllSortingGroups()
{
    // Enables each group it finds without remembering earlier states, so a group that other code
    // switched off comes back on too.
    for (auto* group : GetGameObject()->GetComponentsInChildren<Engine::SortingGroup>(true)) group->SetEnabled(true);
}

const CarDesignLayer* CarVisualizer::GetLayer(CarDesignLayers layerID) const
{
    // The model's own layer wins, and the shared data fills in for layers the model doesn't
    // define. The result points into that data, so don't keep it after the data changes.
    if (designData)
        if (const CarDesignLayer* layer = designData->GetLayer(layerID)) return layer;
    return sharedDesignData ? sharedDesignData->GetLayer(layerID) : nullptr;
}

const std::vector<CarDesignLayers>& CarVisualizer::GetEffectiveLayersOrder() const
{
    // The model's order replaces the default one as a whole; the two are never merged.
    return designData && designData->OverrideDefaultLayerOrders ? designData->LayersOrder : LayersOrder;
}

// Answers true whenever it can't prove that nothing changed: no design, another model, no snapshot
// or a different number of parts. A needless rebuild costs time, but a wrong false would leave the
// old look on screen.
bool CarVisualizer::HasVisualChanges() const
{
    if (!designData) return true;
    if (!currentDesign || designData != _cachedCarDesignData) return true;
    if (_cachedCarDesign && _hasCachedVisualRefreshState && _cachedCarDesign->Parts && currentDesign->Parts
        && _cachedCarDesign->Parts->size() == currentDesign->Parts->size()) {
        // The sizes are already equal, so finding each cached part unchanged in the current design
        // proves that the two dictionaries match. One miss settles it.
        bool sameParts = true;
        for (const auto& [layer, part] : *_cachedCarDesign->Parts) {
            auto found = currentDesign->Parts->find(layer);
            if (found == currentDesign->Parts->end() || !(found->second == part)) {
                sameParts = false;
                break;
            }
        }
        if (sameParts) return !CaptureState().Equals(_cachedVisualRefreshState);
    }
    return true;
}

Engine::GameObject* CarVisualizer::PartRoot(CarDesignLayers layer) const
{
    auto found = _partRoots.find(layer);
    return found == _partRoots.end() ? nullptr : found->second.Get();
}

const std::vector<Engine::Ref<Engine::SpriteRenderer>>* CarVisualizer::PartSpriteRenderers(CarDesignLayers layer) const
{
    // The list is indexed by sprite position in the part, and an entry may be an empty reference,
    // so callers have to check each one.
    auto found = _partSpriteRenderers.find(layer);
    return found == _partSpriteRenderers.end() ? nullptr : &found->second;
}

Engine::SpriteRenderer* CarVisualizer::PartDecalSpriteRenderer(CarDesignLayers layer) const
{
    auto found = _partDecalSpriteRenderers.find(layer);
    return found == _partDecalSpriteRenderers.end() ? nullptr : found->second.Get();
}

// --- build -----------------------------------------------------------------------------------

Engine::Routine CarVisualizer::BuildRoutine(std::uint32_t version, std::function<void()> onCompleted)
{
    // The early exits still call onCompleted, so a caller waiting for it can go on. A build that
    // is stopped or overtaken ends without calling it. With no layers, the graphic already shown
    // stays as it is.
    if (!designData || designData->Layers.empty()) {
        if (onCompleted) onCompleted();
        co_return;
    }
    if (!currentDesign) {
        Engine::Log::Warning("[CarVisualizer] A design asset without a design to show: nothing is built.");
        if (onCompleted) onCompleted();
        co_return;
    }
    // Has to run before the comparison: the cached parts were stored with the filled-in entries,
    // so a design still lacking them would look changed and be rebuilt for nothing.
    ValidateDesign();
    if (designData != _cachedCarDesignData) _cachedCarDesign->Parts->clear();
    if (!HasVisualChanges()) {
        if (onCompleted) onCompleted();
        co_return;
    }
    // The argument is false because this routine is the running build: with true it would stop
    // itself and make its own version outdated.
    ClearInternal(false);

    for (CarWheel* wheel : {FrontWheels.Get(), RearWheels.Get()}) {
        if (!wheel) continue;
        const Engine::Vector2 at = wheel == FrontWheels.Get() ? designData->FrontWheelsOffset : designData->RearWheelsOffset;
        // The wheel is inactive while it moves and active afterwards, whatever it was before.
        wheel->GetGameObject()->SetActive(false);
        wheel->Transform().SetLocalPosition(Flat(at));
        wheel->GetGameObject()->SetActive(true);
    }
    if (_frontLights) _frontLights->SetLocalPosition(Flat(designData->FrontLightsOffset));
    if (offset) offset->SetLocalPosition(Flat(designData->CenterOffset));

    // Two values named SuspensionHeight meet here: the model's is the length of travel and the
    // design's is a share of it from 0 to 1. With the top at y = 1, a travel of 0.4 and a share of
    // 0.25, the low point is 0.6 and the body sits at 0.7.
    if (_suspension && _suspensionMin && _suspensionMax) {
        const Engine::Vector3 top = _suspensionMax->LocalPosition();
        _suspensionMin->SetLocalPosition({top.x, top.y - designData->SuspensionHeight, top.z});
        const float t = std::clamp(currentDesign->SuspensionHeight, 0.0f, 1.0f);
        const Engine::Vector3 low = _suspensionMin->LocalPosition();
        _suspension->SetLocalPosition({low.x + (top.x - low.x) * t, low.y + (top.y - low.y) * t, low.z + (top.z - low.z) * t});
    }

    // The decal is loaded before any layer starts, because each layer reads _decalBuildState when
    // its own sprites are in. Loaded alongside them, it would be missing on layers that finished
    // first.
    Engine::Routine decal = LoadSelectedDecal(version);
    co_await std::move(decal);
    if (IsStale(version)) co_return;

    // The decal is no layer of its own here: it is drawn inside the layers that can carry it.
    std::vector<CarDesignLayers> visible;
    for (CarDesignLayers layer : GetEffectiveLayersOrder())
        if (layer != CarDesignLayers::decals) visible.push_back(layer);
    auto done = std::make_shared<int>(0);
    int order = 0;
    // Walks the list backwards, so its last layer gets order 0 and its first the highest. For
    // body, chassis, shadow that gives shadow 0, chassis 1 and body 2, which DrawLayer turns into
    // sorting orders 0, 5 and 10.
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) StartRoutine(BuildLayer(*it, order++, version, done));

    // The layers load side by side and this loop checks their shared count once a frame. Skipped
    // layers count as well, or the wait would never end. The version is checked before the count,
    // so an overtaken build can't finish even when its layers are done.
    while (true) {
        if (IsStale(version)) co_return;
        if (*done >= static_cast<int>(visible.size())) break;
        co_await Engine::NextFrame{};
    }
    Engine::Routine groups = RefreshSortingGroups();
    co_await std::move(groups);
    if (IsStale(version)) co_return;

    // The snapshot is taken only after a full build. ClearInternal has dropped the old one, so a
    // build cut short leaves none and the next Refresh builds again. Parts are copied by content,
    // which lets later edits to currentDesign show up as changes.
    _cachedCarDesignData = designData;
    *_cachedCarDesign->Parts = *currentDesign->Parts;
    _cachedCarDesign->SuspensionHeight = currentDesign->SuspensionHeight;
    _cachedCarDesign->WindowTransparency = currentDesign->WindowTransparency;
    _cachedVisualRefreshState = CaptureState();
    _hasCachedVisualRefreshState = true;
    if (onCompleted) onCompleted();
}

// Switches the sorting groups off for a frame and on again, children before parents.
Engine::Routine CarVisualizer::RefreshSortingGroups()
{
    auto groups = GetGameObject()->GetComponentsInChildren<Engine::SortingGroup>(true);
    if (groups.empty()) co_return;
    // Counts the object itself and its ancestors, so an object without a parent has depth 1 and
    // its grandchild depth 3.
    auto depth = [](const Engine::Component* c) {
        int d = 0;
        for (const Engine::GameObject* o = c->GetGameObject(); o; o = o->Parent()) ++d;
        return d;
    };
    // The deepest groups come first, and the stable sort keeps groups of equal depth in the order
    // they were found.
    std::stable_sort(groups.begin(), groups.end(), [&](auto* a, auto* b) { return depth(a) > depth(b); });
    for (auto* group : groups) group->SetEnabled(false);
    // The groups stay off until the next frame. A build stopped during this wait relies on
    // RestoreAllSortingGroups to turn them on again.
    co_await Engine::NextFrame{};
    for (auto* group : groups)
        if (group) group->SetEnabled(true);
    co_await Engine::NextFrame{};
}

// Fills gaps in currentDesign itself, so the added entries stay in it and reach an export as well.
void CarVisualizer::ValidateDesign()
{
    auto& parts = *currentDesign->Parts;
    auto copy = [&parts](CarDesignLayers from, CarDesignLayers to) {
        auto found = parts.find(from);
        // Rear parts already chosen are left alone; only a missing rear entry takes the front one.
        if (found != parts.end() && !parts.contains(to)) parts[to] = found->second;
    };
    copy(CarDesignLayers::front_tires, CarDesignLayers::rear_tires);
    copy(CarDesignLayers::front_rims, CarDesignLayers::rear_rims);
    // Without an entry BuildLayer would skip the neon layer, SetNeon would not run and the neon
    // would keep its state from the previous design.
    if (!parts.contains(CarDesignLayers::neon)) parts[CarDesignLayers::neon] = CarPartDesign{0, 0};
}

// Copies the values that can be edited inside the same designData object, since comparing pointers
// alone would miss such edits.
CarVisualizer::VisualRefreshState CarVisualizer::CaptureState() const
{
    VisualRefreshState state;
    state.SuspensionHeight = currentDesign ? currentDesign->SuspensionHeight : SuspensionHeight;
    state.WindowTransparency = currentDesign ? currentDesign->WindowTransparency : 0;
    if (designData) {
        state.CenterOffset = designData->CenterOffset;
        state.FrontWheelsOffset = designData->FrontWheelsOffset;
        state.RearWheelsOffset = designData->RearWheelsOffset;
        state.FrontLightsOffset = designData->FrontLightsOffset;
        state.DecalsOffset = designData->DecalsOffset;
        state.RoofRackOffset = designData->RoofRackOffset;
        state.RoofRackAngle = designData->RoofRackAngle;
        state.DesignSuspensionHeight = designData->SuspensionHeight;
        state.OverrideDefaultLayerOrders = designData->OverrideDefaultLayerOrders;
    }
    state.LayerSignature = CaptureLayerSignature();
    return state;
}

// Folds the layer order and each layer's offset, static flag and number of parts into one number.
// Offsets are hashed exactly, so here even a tiny move counts as a change. A layer without data
// mixes in 0 and still counts by its place in the order.
std::size_t CarVisualizer::CaptureLayerSignature() const
{
    std::size_t signature = 17;
    for (CarDesignLayers id : GetEffectiveLayersOrder()) {
        Combine(signature, static_cast<std::size_t>(id));
        if (const CarDesignLayer* layer = GetLayer(id)) {
            Combine(signature, std::hash<float>{}(layer->Offset.x));
            Combine(signature, std::hash<float>{}(layer->Offset.y));
            Combine(signature, layer->IsStatic ? 1 : 2);
            Combine(signature, layer->Parts.size());
        } else {
            Combine(signature, 0);
        }
    }
    return signature;
}

void CarVisualizer::StopBuildAndRestoreSortingGroups()
{
    // A build stopped while RefreshSortingGroups waits would leave the groups off, so stopping and
    // restoring go together.
    StopRoutine(_runningBuild);
    RestoreAllSortingGroups();
}

void CarVisualizer::ClearInternal(bool cancelInFlight)
{
    // True is for callers from outside, who want a running build ended too. The build's own wipe
    // passes false.
    if (cancelInFlight) {
        StopBuildAndRestoreSortingGroups();
        ++_buildVersion;
    }
    // Objects are hidden and emptied rather than destroyed, so the next build can use them again.
    // Wheels are not touched here.
    for (auto& [layer, root] : _partRoots)
        if (auto* object = root.Get()) object->SetActive(false);
    // After a wipe the old snapshot no longer describes what is shown; keeping it could make the
    // next Refresh skip the build.
    _hasCachedVisualRefreshState = false;
    for (auto& [layer, renderers] : _partSpriteRenderers)
        for (auto& ref : renderers)
            if (auto* renderer = ref.Get()) {
                renderer->Sprite.reset();
                renderer->SetEnabled(false);
                renderer->MaskInteraction = Engine::SpriteMaskInteraction::None;
                if (auto* mask = renderer->GetGameObject()->GetComponent<Engine::SpriteMask>()) mask->SetEnabled(false);
            }
    for (auto& [layer, ref] : _partDecalSpriteRenderers)
        if (auto* renderer = ref.Get()) {
            renderer->Sprite.reset();
            renderer->SetEnabled(false);
            renderer->MaskInteraction = Engine::SpriteMaskInteraction::None;
            renderer->Transform().SetLocalPosition({0, 0, 0});
        }
    // Comes last, so the renderers have let go of their sprites before the references go back to
    // the cache.
    ReleaseAll();
}

void CarVisualizer::ReleaseAll()
{
    // One release per entry: a key loaded by two layers stands in the list twice and is released
    // twice, matching its two acquisitions.
    for (auto& reference : _acquired) AssetUtils::SpriteAssetCache::Release(&reference);
    _acquired.clear();
    _loadedSprites.clear();
}

// The sprite comes back through the slot, which stays empty for an empty key, a failed load or an
// overtaken build. Callers therefore check the slot and not an error.
Engine::Routine CarVisualizer::LoadSprite(std::string key, std::uint32_t version, SpriteSlot slot)
{
    slot->reset();
    if (key.empty()) co_return;
    PendingAcquisition pending{AssetUtils::AssetReference(key)};
    auto state = pending.state;
    // The result and the failure flag live on the heap for the same reason as the state: a
    // callback may outlast this frame.
    auto result = std::make_shared<std::shared_ptr<Engine::Sprite>>();
    auto failed = std::make_shared<bool>(false);
    auto owner = GetGameObject()->Path();
    AssetUtils::SpriteAssetCache::LoadedCallback onLoaded = [state, result](std::shared_ptr<Engine::Sprite> sprite) {
        *result = std::move(sprite);
        *state = *result ? PendingAcquisition::State::Delivered : PendingAcquisition::State::Settled;
    };
    AssetUtils::SpriteAssetCache::ErrorCallback onError = [failed, owner](const std::exception& error) {
        *failed = true;
        Engine::Log::Exception(error, owner);
    };
    // Owning arguments stay out of the co_await expression (GCC 12 destroys its temporaries twice).
    Engine::Routine acquire = AssetUtils::SpriteAssetCache::Acquire(&pending.reference, std::move(onLoaded), std::move(onError));
    co_await std::move(acquire);
    if (*failed || !*result) {
        *state = PendingAcquisition::State::Settled;
        co_return;
    }
    *state = PendingAcquisition::State::Settled;
    // The build was overtaken while loading. This reference never reaches _acquired, so ReleaseAll
    // would not find it and it has to go back here.
    if (IsStale(version)) {
        AssetUtils::SpriteAssetCache::Release(&pending.reference);
        co_return;
    }
    // From here on ReleaseAll gives the reference back, unless SetWheelPart moves it to a wheel
    // first.
    _acquired.push_back(pending.reference);
    _loadedSprites.push_back(*result);
    *slot = *result;
}

Engine::Routine CarVisualizer::BuildLayer(CarDesignLayers layerID, int layerOrder, std::uint32_t version, Completion done)
{
    // Set up before any check, so that each early exit below is counted too.
    CountOnExit count{std::move(done)};
    if (IsStale(version)) co_return;
    auto entry = currentDesign->Parts->find(layerID);
    // A layer that fails one of these checks is not drawn, and its root stays hidden since the
    // wipe at the start of the build.
    if (entry == currentDesign->Parts->end()) co_return;
    const CarDesignLayer* layer = GetLayer(layerID);
    if (!layer || layer->Parts.empty()) co_return;
    const auto index = entry->second.ID;
    // The ID comes from the design and may not fit this model: with four parts, 0 to 3 are valid
    // and anything else skips the layer.
    if (index < 0 || index >= static_cast<std::int32_t>(layer->Parts.size())) co_return;
    const auto& part = layer->Parts[static_cast<std::size_t>(index)];
    // Neon is let through without sprites because SetNeon needs just its colour.
    if (!part || (part->Sprites.empty() && layerID != CarDesignLayers::neon)) co_return;
    Engine::Routine draw = DrawLayer(layerID, layerOrder, version);
    co_await std::move(draw);
}

// Expects the entry, layer and index that BuildLayer has checked, and so looks them up without
// testing again. Rims, tyres and neon go to fixed objects of the car; other layers get a root
// object of their own.
Engine::Routine CarVisualizer::DrawLayer(CarDesignLayers layerID, int layerOrder, std::uint32_t version)
{
    // Copied, because the design's dictionary may change while sprites load.
    const CarPartDesign entry = currentDesign->Parts->at(layerID);
    const CarDesignLayer& layer = *GetLayer(layerID);
    auto part = layer.Parts[static_cast<std::size_t>(entry.ID)];
    if (LogParts) {
        const std::string name = part->Sprites.empty() ? std::string() : part->Sprites.front();
        if (part->ApplyColor)
            Engine::Log::Info(Engine::Format("Layer:{0} Part:{1}", CarDesignLayerName(layerID), name));
        else
            Engine::Log::Info(Engine::Format("Layer:{0} Part:{1} Color:{2}", CarDesignLayerName(layerID), name, entry.ColorID));
    }
    switch (layerID) {
    case CarDesignLayers::front_rims:
    case CarDesignLayers::rear_rims: {
        CarWheel* wheel = layerID == CarDesignLayers::front_rims ? FrontWheels.Get() : RearWheels.Get();
        Engine::Routine load = SetWheelPart(part->Sprites.front(), version, wheel ? wheel->Rims : Engine::Ref<Engine::SpriteRenderer>());
        co_await std::move(load);
        co_return;
    }
    // The tyre layer sets the order for the wheel's whole group. The place of the rim layer in the
    // list has no effect on it.
    case CarDesignLayers::front_tires:
    case CarDesignLayers::rear_tires: {
        CarWheel* wheel = layerID == CarDesignLayers::front_tires ? FrontWheels.Get() : RearWheels.Get();
        if (wheel)
            if (auto* group = wheel->SortingGroup.Get()) group->SortingOrder = layerOrder * 5;
        Engine::Routine load = SetWheelPart(part->Sprites.front(), version, wheel ? wheel->Tires : Engine::Ref<Engine::SpriteRenderer>());
        co_await std::move(load);
        co_return;
    }
    case CarDesignLayers::neon:
        SetNeon(entry);
        co_return;
    default: break;
    }
    Engine::GameObject* root = GetOrCreatePartRoot(layerID, layer);
    // The factor of 5 leaves gaps between neighbouring layers: layer 2 gets 10 and layer 3 gets
    // 15.
    root->GetComponent<Engine::SortingGroup>()->SortingOrder = layerOrder * 5;
    // The roof rack takes its place from the model, not from the layer's offset, and it is the
    // only layer turned by an angle.
    if (layerID == CarDesignLayers::roof_rack) {
        root->Transform().SetLocalPosition(Flat(designData->RoofRackOffset));
        root->Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, designData->RoofRackAngle));
    } else {
        root->Transform().SetLocalPosition(Flat(layer.Offset));
    }
    root->SetActive(true);
    // The root has to be in place before this step, because the decal's position is worked out
    // relative to it.
    Engine::Routine draw = CreateCommonPartContent(layerID, entry, part, version);
    co_await std::move(draw);
    if (IsStale(version)) co_return;
    // The neon sits at the shadow layer's offset, so a design without a drawn shadow leaves it
    // where it was.
    if (layerID == CarDesignLayers::shadow)
        if (auto* neon = _neon.Get()) neon->Transform().SetLocalPosition(Flat(layer.Offset));
}

Engine::Routine CarVisualizer::SetWheelPart(std::string key, std::uint32_t version, Engine::Ref<Engine::SpriteRenderer> renderer)
{
    auto slot = std::make_shared<std::shared_ptr<Engine::Sprite>>();
    Engine::Routine load = LoadSprite(key, version, slot);
    co_await std::move(load);
    // When nothing was loaded, the wheel keeps the sprite it already shows.
    if (!*slot || IsStale(version)) co_return;
    // Looked up after the wait, since the renderer may have been destroyed in the meantime.
    auto* target = renderer.Get();
    if (!target) co_return;
    target->Sprite = *slot;
    // The wheel keeps this sprite across wipes: its reference moves from the build to the wheel
    // and the one it replaces goes back to the cache.
    auto taken = std::find_if(_acquired.rbegin(), _acquired.rend(), [&](const auto& r) { return r.RuntimeKey == key; });
    if (taken == _acquired.rend()) co_return;
    auto previous = _wheelAcquired.find(target);
    // The new reference was acquired before the old one goes back, so refitting the same sprite
    // never drops its count to zero.
    if (previous != _wheelAcquired.end()) AssetUtils::SpriteAssetCache::Release(&previous->second);
    _wheelAcquired[target] = *taken;
    // A reverse iterator's base lies one element further on, so it is advanced once first. With
    // the match at index 1 of three, next stands at index 0 and its base is index 1.
    _acquired.erase(std::next(taken).base());
}

// Only the entry's ColorID counts here, and it is looked up in the neon palette, not in the body
// colours. A number the palette doesn't hold turns the neon off.
void CarVisualizer::SetNeon(const CarPartDesign& entry)
{
    CarColor colour;
    auto* neon = _neon.Get();
    auto* light = _neonLight.Get();
    if (neonColorPalette && neonColorPalette->TryGet(entry.ColorID, colour)) {
        const Engine::Color c(colour.r, colour.g, colour.b, colour.a);
        if (neon) {
            neon->Color = c;
            neon->SetEnabled(true);
        }
        if (light) light->Color = c;
        return;
    }
    if (neon) neon->SetEnabled(false);
    if (light) light->SetEnabled(false);
}

Engine::Routine CarVisualizer::LoadSelectedDecal(std::uint32_t version)
{
    // Cleared first, so each early exit below means no decal instead of the one from the last
    // build.
    _decalBuildState = DecalBuildState{};
    auto entry = currentDesign->Parts->find(CarDesignLayers::decals);
    if (entry == currentDesign->Parts->end()) co_return;
    const CarDesignLayer* layer = GetLayer(CarDesignLayers::decals);
    if (!layer || layer->Parts.empty()) co_return;
    const auto index = entry->second.ID;
    if (index < 0 || index >= static_cast<std::int32_t>(layer->Parts.size())) co_return;
    const auto& part = layer->Parts[static_cast<std::size_t>(index)];
    if (!part || part->Sprites.empty()) co_return;
    auto slot = std::make_shared<std::shared_ptr<Engine::Sprite>>();
    // The position and the static flag are taken before the wait, so nothing is read from the
    // layer afterwards. A layer offset of (0.5, 0) and a model offset of (0.1, 0.2) give (0.6,
    // 0.2).
    const Engine::Vector2 at = layer->Offset + designData->DecalsOffset;
    const bool isStatic = layer->IsStatic;
    Engine::Routine load = LoadSprite(part->Sprites.front(), version, slot);
    co_await std::move(load);
    if (!*slot || IsStale(version)) co_return;
    _decalBuildState.PartID = index;
    _decalBuildState.Sprite = *slot;
    // A static decal stays with the fixed parts, and any other rises and sinks with the
    // suspension.
    _decalBuildState.AnchorParent = isStatic ? _static : _suspension;
    _decalBuildState.AnchorParentLocalPosition = Flat(at);
}

// Loads the part's sprites one after another into the renderers of the same index, then adds the
// decal once it is known which of them can mask it.
Engine::Routine CarVisualizer::CreateCommonPartContent(CarDesignLayers layerID, CarPartDesign entry,
                                                       std::shared_ptr<CarDesignPartData> part, std::uint32_t version)
{
    CarColor colour;
    const bool hasColor = colorPalette && colorPalette->TryGet(entry.ColorID, colour);
    if (!hasColor) colour = CarColor{};
    // A part may have fewer sprites than the one before it: after three sprites and now two, the
    // third renderer has to stay off.
    for (auto& ref : _partSpriteRenderers[layerID])
        if (auto* renderer = ref.Get()) {
            renderer->SetEnabled(false);
            renderer->MaskInteraction = Engine::SpriteMaskInteraction::None;
            if (auto* mask = renderer->GetGameObject()->GetComponent<Engine::SpriteMask>()) mask->SetEnabled(false);
        }
    bool supportsDecalMask = false;
    // The lowest possible int, so the first masked sprite's order replaces it.
    int highestColorSortingOrder = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < part->Sprites.size(); ++i) {
        auto slot = std::make_shared<std::shared_ptr<Engine::Sprite>>();
        Engine::Routine load = LoadSprite(part->Sprites[i], version, slot);
        co_await std::move(load);
        if (IsStale(version)) co_return;
        // A sprite that failed to load leaves its index unused, and the others keep theirs.
        if (!*slot) continue;
        const PartSpriteSetupResult result = SetPartSprite(layerID, i, *slot, *part, hasColor, colour);
        if (result.SupportsDecalMask) {
            supportsDecalMask = true;
            highestColorSortingOrder = std::max(highestColorSortingOrder, result.SortingOrder);
        }
    }
    ApplyLayerDecal(layerID, PartRoot(layerID), supportsDecalMask, highestColorSortingOrder);
}

// The ending of the sprite's name picks the band, and the index keeps sprites of one band in their
// listed order: a name ending in "_c" at index 1 gets ColorSortingOrderOffset + 1. Chassis sprites
// all get 0, whatever their names.
int CarVisualizer::GetSpriteSortingOrder(CarDesignLayers layerID, std::size_t index, const std::string& name)
{
    const int i = static_cast<int>(index);
    if (layerID == CarDesignLayers::chassis) return 0;
    if (EndsWith(name, "_o")) return OutlineSortingOrderOffset + i;
    if (EndsWith(name, "_c")) return ColorSortingOrderOffset + i;
    return BaseSortingOrderOffset + i;
}

CarVisualizer::PartSpriteSetupResult CarVisualizer::SetPartSprite(CarDesignLayers layerID, std::size_t index,
                                                                  const std::shared_ptr<Engine::Sprite>& sprite,
                                                                  const CarDesignPartData& part, bool hasColor, CarColor color)
{
    Engine::SpriteRenderer* renderer = GetOrCreatePartSpriteRenderer(layerID, index, sprite->Name);
    renderer->SetEnabled(true);
    renderer->Sprite = sprite;
    // Renderers are reused, so the tint of the previous part has to be cleared; only colour
    // sprites are tinted again below.
    renderer->Color = Engine::Color::White();
    renderer->SortingOrder = GetSpriteSortingOrder(layerID, index, sprite->Name);
    auto* mask = renderer->GetGameObject()->GetComponent<Engine::SpriteMask>();
    if (!mask) mask = renderer->GetGameObject()->AddComponent<Engine::SpriteMask>();
    mask->SetEnabled(false);
    PartSpriteSetupResult result;
    // All three are needed: a part that takes colour, a colour found in the palette and a sprite
    // whose name ends in "_c".
    if (part.ApplyColor && hasColor && EndsWith(sprite->Name, "_c")) {
        // The alpha grows with WindowTransparency: 0 gives 0.5, 1 gives 0.7, and 3 would give 1.1
        // and is held at 1. The colour was passed by value, so the palette keeps its own.
        if (layerID == CarDesignLayers::windows)
            // Saved tints are outside input: the alpha stays a real alpha whatever the number.
            color.a = std::clamp(static_cast<float>(currentDesign->WindowTransparency) * 0.2f + 0.5f, 0.0f, 1.0f);
        renderer->Color = Engine::Color(color.r, color.g, color.b, color.a);
        // The sprite doubles as the mask, so the decal shows only where this colour sprite is
        // drawn.
        if (IsDecalLayer(layerID)) {
            mask->Sprite = sprite;
            mask->SetEnabled(true);
            result.SupportsDecalMask = true;
        }
    }
    result.SortingOrder = renderer->SortingOrder;
    return result;
}

Engine::GameObject* CarVisualizer::GetOrCreatePartRoot(CarDesignLayers layerID, const CarDesignLayer& layer)
{
    if (auto* existing = PartRoot(layerID)) return existing;
    // Static layers hang on the fixed node and the others on the suspension, whose height then
    // moves them. Without that node they go under the car's own object.
    Engine::Transform* parent = layer.IsStatic ? _static : _suspension;
    Engine::GameObject* parentObject = parent ? &parent->Owner() : GetGameObject();
    auto* root = Engine::GameObject::Create(CarDesignLayerName(layerID), parentObject);
    root->Layer = parentObject->Layer;
    root->SetSiblingIndex(0);
    // DrawLayer sets the order on this group without a null check, so each root needs one.
    root->AddComponent<Engine::SortingGroup>()->SortingLayer = sortingLayer;
    _partRoots[layerID] = Engine::Ref<Engine::GameObject>(root);
    return root;
}

// The layer's root must exist already; DrawLayer creates it before any sprite is set up.
Engine::SpriteRenderer* CarVisualizer::GetOrCreatePartSpriteRenderer(CarDesignLayers layerID, std::size_t index,
                                                                     const std::string& name)
{
    auto& list = _partSpriteRenderers[layerID];
    if (index < list.size())
        if (auto* renderer = list[index].Get()) {
            // The renderer may have held another part's sprite, so the object takes the new name.
            renderer->GetGameObject()->SetName(name);
            return renderer;
        }
    Engine::GameObject* root = PartRoot(layerID);
    auto make = [&](const std::string& objectName) {
        auto* object = Engine::GameObject::Create(objectName, root);
        object->Layer = root->Layer;
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SharedMaterial = DefaultSpriteMaterial;
        // The car's layer, so copies made outside the part's group (nitro afterimages) sort with the car.
        renderer->SortingLayer = sortingLayer;
        object->AddComponent<Engine::SpriteMask>()->SetEnabled(false);
        return renderer;
    };
    // An earlier index whose sprite never came still gets its renderer, so indexes stay aligned.
    while (list.size() <= index) list.emplace_back();
    // For index 2 on an empty list there are three entries by now, and only the last gets a
    // renderer. Entries 0 and 1 stay empty references until a sprite arrives for them.
    auto* renderer = make(name);
    list[index] = Engine::Ref<Engine::SpriteRenderer>(renderer);
    return renderer;
}

Engine::SpriteRenderer* CarVisualizer::GetOrCreatePartDecalSpriteRenderer(CarDesignLayers layerID, Engine::GameObject* partRoot)
{
    if (auto* existing = PartDecalSpriteRenderer(layerID)) {
        // The layer's root may have been made anew since, so the decal is moved under the present
        // one.
        if (existing->GetGameObject()->Parent() != partRoot) existing->GetGameObject()->SetParent(partRoot);
        return existing;
    }
    auto* object = Engine::GameObject::Create("Decal", partRoot);
    object->Layer = partRoot->Layer;
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SharedMaterial = DefaultSpriteMaterial;
    renderer->SortingLayer = sortingLayer;
    _partDecalSpriteRenderers[layerID] = Engine::Ref<Engine::SpriteRenderer>(renderer);
    return renderer;
}

bool CarVisualizer::IsDecalLayer(CarDesignLayers layerID)
{
    return std::find(_decalLayers.begin(), _decalLayers.end(), layerID) != _decalLayers.end();
}

// Each carrying layer has its own copy of the decal, clipped to that layer's colour sprites.
// Placed at the same spot on the car, the copies together read as one picture.
void CarVisualizer::ApplyLayerDecal(CarDesignLayers layerID, Engine::GameObject* partRoot, bool supportsDecalMask,
                                    int highestColorSortingOrder)
{
    const bool decalLayer = IsDecalLayer(layerID);
    // With no renderer from an earlier build and no decal to draw, there is nothing to create or
    // switch off.
    if (!PartDecalSpriteRenderer(layerID) && (!decalLayer || !_decalBuildState.HasDecal())) return;
    // Without an enabled mask the decal would be invisible, as it is drawn only inside one, so
    // such a layer has its decal switched off.
    if (decalLayer && _decalBuildState.HasDecal() && supportsDecalMask && partRoot) {
        auto* renderer = GetOrCreatePartDecalSpriteRenderer(layerID, partRoot);
        renderer->GetGameObject()->SetName(_decalBuildState.Sprite->Name + "_decal");
        renderer->Sprite = _decalBuildState.Sprite;
        renderer->SetEnabled(true);
        renderer->Color = Engine::Color::White();
        renderer->MaskInteraction = Engine::SpriteMaskInteraction::VisibleInsideMask;
        // One above the highest colour sprite, but never below DecalSortingOrderOffset.
        renderer->SortingOrder = std::max(highestColorSortingOrder + 1, DecalSortingOrderOffset);
        renderer->Transform().SetLocalPosition(GetCurrentDecalLocalPosition(partRoot));
        return;
    }
    DisableLayerDecalRenderer(layerID);
}

void CarVisualizer::DisableLayerDecalRenderer(CarDesignLayers layerID)
{
    auto* renderer = PartDecalSpriteRenderer(layerID);
    if (!renderer) return;
    renderer->Sprite.reset();
    renderer->SetEnabled(false);
    renderer->MaskInteraction = Engine::SpriteMaskInteraction::None;
    renderer->Transform().SetLocalPosition({0, 0, 0});
}

// Goes from the anchor's space to world space and into the root's space. Without rotation or
// scale, an anchor at (2, 1) and a decal at (0.5, 0.2) give world (2.5, 1.2); for a root at (2.3,
// 1) that is (0.2, 0.2).
Engine::Vector3 CarVisualizer::GetCurrentDecalLocalPosition(Engine::GameObject* partRoot) const
{
    const Engine::Transform* anchor = _decalBuildState.AnchorParent ? _decalBuildState.AnchorParent : &Transform();
    return partRoot->Transform().InverseTransformPoint(anchor->TransformPoint(_decalBuildState.AnchorParentLocalPosition));
}

// --- random design ---------------------------------------------------------------------------

void CarVisualizer::GenerateRandomDesign()
{
    if (!designData || designData->Layers.empty()) return;
    if (!currentDesign) currentDesign = std::make_shared<CarDesign>();
    Engine::Random& random = Engine::Runtime::Current().SharedRandom();
    // Rolled once for the whole car: d for the decal, n for the neon and w for the wheels, so rims
    // and tyres are matched front to rear together or not at all.
    const float d = random.Value(), n = random.Value(), w = random.Value();
    const int colours = colorPalette ? static_cast<int>(colorPalette->Colors.size()) : 0;
    const int bodyColor = colours > 0 ? random.Range(0, colours) : 0;
    const int neons = neonColorPalette ? static_cast<int>(neonColorPalette->Colors.size()) : 0;
    const int neonColor = n <= NeonChance && neons > 0 ? random.Range(0, neons) : 0;
    // Filled separately and then put in place of the old parts as a whole, so no entry of the
    // previous design survives.
    CarPartDictionary parts;
    for (int id = 0; id <= static_cast<int>(CarDesignLayers::roof_rack); ++id) {
        const auto layerID = static_cast<CarDesignLayers>(id);
        const CarDesignLayer* layer = GetLayer(layerID);
        if (!layer) continue;
        const int count = static_cast<int>(layer->Parts.size());
        const int colour = layerID == CarDesignLayers::neon ? neonColor : bodyColor;
        // The end iterator means that there is no front part to copy. Copying works only for a
        // rear layer that comes after its front one in enum order.
        auto front = parts.end();
        if (layerID == CarDesignLayers::rear_rims) front = parts.find(CarDesignLayers::front_rims);
        if (layerID == CarDesignLayers::rear_tires) front = parts.find(CarDesignLayers::front_tires);
        if (front != parts.end() && w <= WheelSyncChance) {
            parts[layerID] = front->second;
            continue;
        }
        int index = 0;
        if (layerID == CarDesignLayers::decals && d > DecalChance) {
            index = 0;
        } else if (layerID == CarDesignLayers::roof_rack) {
            // The count is tested first, so a layer with fewer than two racks takes index 0
            // without using up a random number.
            index = count >= 2 && random.Value() <= RoofRackChance ? random.Range(1, count) : 0;
        } else {
            // An empty layer still gets an entry with index 0, which BuildLayer then skips.
            index = count > 0 ? random.Range(0, count) : 0;
        }
        parts[layerID] = CarPartDesign{index, colour};
    }
    *currentDesign->Parts = parts;
    Refresh();
}

// --- design tool -----------------------------------------------------------------------------

std::shared_ptr<OpponentCarDesign> CarVisualizer::GetQueuedOpponent()
{
    while (!Opponents.empty() && !Opponents.front()) Opponents.pop_front();
    // The single legacy opponent joins the queue once the queue is empty, and is cleared so that
    // it is served only once.
    if (Opponents.empty() && _legacyOpponent) {
        Opponents.push_back(_legacyOpponent);
        _legacyOpponent.reset();
    }
    return Opponents.empty() ? nullptr : Opponents.front();
}

std::shared_ptr<OpponentCarDesign> CarVisualizer::Opponent() { return GetQueuedOpponent(); }

void CarVisualizer::SetOpponent(std::shared_ptr<OpponentCarDesign> opponent)
{
    Opponents.clear();
    // Left in place, the legacy opponent would come back as soon as the queue was empty.
    _legacyOpponent.reset();
    if (opponent) Opponents.push_back(std::move(opponent));
}

std::shared_ptr<OpponentCarDesign> CarVisualizer::DequeueOpponent()
{
    auto first = GetQueuedOpponent();
    if (first) Opponents.pop_front();
    return first;
}

void CarVisualizer::Export()
{
    // Takes the opponent off the queue, so each export goes to the next one. An empty queue gives
    // null, and then only the pack is written.
    auto opponent = DequeueOpponent();
    const CarPartDictionary parts = currentDesign ? *currentDesign->Parts : CarPartDictionary{};
    if (CarPack) {
        *CarPack->CarDesign->Parts = parts;
        CarPack->Parts.clear();
        for (const auto& [layerID, entry] : parts) {
            const CarDesignLayer* layer = GetLayer(layerID);
            // Entries that match no part of this model are left out of the pack's part list,
            // though they stay in the design copied to it.
            if (!layer || entry.ID < 0 || entry.ID >= static_cast<std::int32_t>(layer->Parts.size())) continue;
            const auto& part = layer->Parts[static_cast<std::size_t>(entry.ID)];
            // A part used by two layers is listed once.
            if (part && std::find(CarPack->Parts.begin(), CarPack->Parts.end(), part) == CarPack->Parts.end())
                CarPack->Parts.push_back(part);
        }
    }
    if (opponent) {
        // The height comes from the component and not from currentDesign.
        opponent->CarDesign.SuspensionHeight = SuspensionHeight;
        *opponent->CarDesign.Parts = parts;
    }
    // The pack is let go after one export, so the next one can't overwrite it unless it is
    // assigned again.
    CarPack.reset();
}

} // namespace DragRacing::Cars
