/*
 * Holds what one car picture is built from, what has been built so far, and the calls that rebuild
 * it. The owner fills the public fields, as CarVisualizerRig does for the object tree, and then
 * asks for a Refresh. Build routines are handed the version they were started for and test it with
 * IsStale against the shared _buildVersion. Objects and renderers are kept per layer in maps,
 * while the references that hold assets sit apart from them, with the wheels' own kept separately.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Core/AssetReference.h"
#include "game/Cars/CarColorPalette.h"
#include "game/Cars/CarDesign.h"
#include "game/Cars/CarDesignData.h"
#include "game/Cars/CarWheel.h"

namespace DragRacing::Cars {

// These two appear here only inside shared_ptr, which accepts an incomplete type, so the forward
// declarations are enough. Code that reads their members needs the full headers.
class CarPackData;
class OpponentCarDesign;

// Draws one car as stacked sprites built from a design asset and a design: one sorting group per
// layer under the suspension (or the static root), wheels, decal through the body panels, and the
// underglow. A rebuild is a routine; a newer Refresh or Clear makes a running one stale, and a
// rebuild with nothing visual changed completes at once.
class CarVisualizer final : public Engine::Component {
public:
    // Four bands of sorting orders, 100 apart, so base sprites lie under colour, colour under
    // decal and decal under outline. An order must stay within 99 of its band's start: colour
    // reaches 199 at most, because 200 would already tie with the decal.
    static constexpr int BaseSortingOrderOffset = 0;
    static constexpr int ColorSortingOrderOffset = 100;
    static constexpr int DecalSortingOrderOffset = 200;
    static constexpr int OutlineSortingOrderOffset = 300;

    // Everything besides the part choices that changes the picture.
    struct VisualRefreshState {
        float SuspensionHeight = 0;
        std::int32_t WindowTransparency = 0;
        Engine::Vector2 CenterOffset, FrontWheelsOffset, RearWheelsOffset, FrontLightsOffset, DecalsOffset, RoofRackOffset;
        float RoofRackAngle = 0;
        float DesignSuspensionHeight = 0;
        bool OverrideDefaultLayerOrders = false;
        // One number stands for the state of the layers, so two states can be compared without
        // walking the layers again.
        std::size_t LayerSignature = 0;

        bool Equals(const VisualRefreshState& other) const;
    };
    // The decal chosen for the running build, with the place it is anchored to. Sprite is shared
    // and stays alive with this state; AnchorParent is a plain pointer that keeps nothing alive.
    struct DecalBuildState {
        std::int32_t PartID = 0;
        std::shared_ptr<Engine::Sprite> Sprite;
        Engine::Transform* AnchorParent = nullptr;
        Engine::Vector3 AnchorParentLocalPosition;
        // The sprite alone decides: a PartID that is set while Sprite is null still counts as no
        // decal.
        bool HasDecal() const { return static_cast<bool>(Sprite); }
    };
    // What setting one sprite tells the layer's decal step. The defaults mean no mask support and
    // order 0.
    struct PartSpriteSetupResult {
        bool SupportsDecalMask = false;
        int SortingOrder = 0;
    };

    // The callback may be left out; the default is an empty function, which must be tested before
    // it is called.
    void Refresh(std::function<void()> onCompleted = {});
    void Clear();
    bool HasVisualChanges() const;
    bool AnyChanges() const { return HasVisualChanges(); }
    void SuspensionHeightChanged();
    void RestoreAllSortingGroups();
    const CarDesignLayer* GetLayer(CarDesignLayers layerID) const;
    const std::vector<CarDesignLayers>& GetEffectiveLayersOrder() const;
    void GenerateRandomDesign();

    // Design tool side (opponent regeneration).
    std::shared_ptr<OpponentCarDesign> Opponent();
    void SetOpponent(std::shared_ptr<OpponentCarDesign> opponent);
    std::shared_ptr<OpponentCarDesign> DequeueOpponent();
    void Export();
    void Import() {}

    // For tests and benches: what the build holds.
    std::size_t AcquiredCount() const { return _acquired.size(); }
    std::uint32_t BuildVersion() const { return _buildVersion; }
    Engine::GameObject* PartRoot(CarDesignLayers layer) const;
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>* PartSpriteRenderers(CarDesignLayers layer) const;
    Engine::SpriteRenderer* PartDecalSpriteRenderer(CarDesignLayers layer) const;

    // Set by the scene content.
    std::shared_ptr<const Engine::Material> DefaultSpriteMaterial;
    std::shared_ptr<CarDesignData> designData;
    std::shared_ptr<CarDesignData> sharedDesignData;
    std::shared_ptr<CarColorPalette> colorPalette;
    std::shared_ptr<CarColorPalette> neonColorPalette;
    // The transforms from here on are plain pointers into the object tree. They own nothing and
    // are good only while those objects live.
    Engine::Transform* offset = nullptr;
    // First entry on top, as the rig fills it. Each car has its own copy, so reordering one leaves
    // the others alone.
    std::vector<CarDesignLayers> LayersOrder;
    std::shared_ptr<CarDesign> currentDesign;
    float SuspensionHeight = 0.75f;
    Engine::Transform* _suspension = nullptr;
    Engine::Transform* _suspensionMin = nullptr;
    Engine::Transform* _suspensionMax = nullptr;
    // The rig hangs the wheels and the underglow here and the front lights under _suspension, so
    // moving the suspension shifts the lights but leaves wheels and glow in place.
    Engine::Transform* _static = nullptr;
    Engine::Transform* _frontLights = nullptr;
    Engine::Ref<Engine::SpriteRenderer> _neon;
    Engine::Ref<Engine::Light2D> _neonLight;
    Engine::Ref<CarWheel> FrontWheels;
    Engine::Ref<CarWheel> RearWheels;
    std::shared_ptr<CarPackData> CarPack;
    std::deque<std::shared_ptr<OpponentCarDesign>> Opponents;
    std::shared_ptr<OpponentCarDesign> _legacyOpponent;
    bool LogParts = false;
    int sortingLayer = 0; // given to every part root's sorting group, so a car sorts among the scene's layers
    float WheelSyncChance = 0.75f;
    float RoofRackChance = 0.15f;
    float DecalChance = 0.85f;
    float NeonChance = 0.25f;

    // The layers whose colour sprites can carry the decal, in this order.
    static const std::vector<CarDesignLayers> _decalLayers;

protected:
    // The rig assigns the public fields after AddComponent, so a wake during that call finds them
    // at their defaults.
    void OnWake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using SpriteSlot = std::shared_ptr<std::shared_ptr<Engine::Sprite>>;
    using Completion = std::shared_ptr<int>;

    // Routines take their arguments by value, since they can run on after the caller's own
    // variables are gone. The version is fixed at the start and is what IsStale is later asked
    // about.
    Engine::Routine BuildRoutine(std::uint32_t version, std::function<void()> onCompleted);
    // The shared int gives the layers of one build a common place to report to, alive until the
    // last of them lets go.
    Engine::Routine BuildLayer(CarDesignLayers layerID, int layerOrder, std::uint32_t version, Completion done);
    Engine::Routine DrawLayer(CarDesignLayers layerID, int layerOrder, std::uint32_t version);
    // A routine hands back no sprite itself, so the result goes through the slot. The slot is
    // shared, so writing to it stays valid even if the waiting routine has gone.
    Engine::Routine LoadSprite(std::string key, std::uint32_t version, SpriteSlot slot);
    Engine::Routine LoadSelectedDecal(std::uint32_t version);
    Engine::Routine SetWheelPart(std::string key, std::uint32_t version, Engine::Ref<Engine::SpriteRenderer> renderer);
    Engine::Routine CreateCommonPartContent(CarDesignLayers layerID, CarPartDesign entry,
                                            std::shared_ptr<CarDesignPartData> part, std::uint32_t version);
    Engine::Routine RefreshSortingGroups();

    void StopBuildAndRestoreSortingGroups();
    void ClearInternal(bool cancelInFlight);
    void ReleaseAll();
    void ValidateDesign();
    VisualRefreshState CaptureState() const;
    std::size_t CaptureLayerSignature() const;
    // Tests for a difference, not for a lower number. A build started at 7 is stale once
    // _buildVersion is 8, and the test still holds when the counter wraps from its highest value
    // to 0.
    bool IsStale(std::uint32_t version) const { return version != _buildVersion; }
    void SetNeon(const CarPartDesign& entry);
    Engine::GameObject* GetOrCreatePartRoot(CarDesignLayers layerID, const CarDesignLayer& layer);
    Engine::SpriteRenderer* GetOrCreatePartSpriteRenderer(CarDesignLayers layerID, std::size_t index, const std::string& name);
    Engine::SpriteRenderer* GetOrCreatePartDecalSpriteRenderer(CarDesignLayers layerID, Engine::GameObject* partRoot);
    PartSpriteSetupResult SetPartSprite(CarDesignLayers layerID, std::size_t index, const std::shared_ptr<Engine::Sprite>& sprite,
                                        const CarDesignPartData& part, bool hasColor, CarColor color);
    static int GetSpriteSortingOrder(CarDesignLayers layerID, std::size_t index, const std::string& name);
    void ApplyLayerDecal(CarDesignLayers layerID, Engine::GameObject* partRoot, bool supportsDecalMask, int highestColorSortingOrder);
    void DisableLayerDecalRenderer(CarDesignLayers layerID);
    Engine::Vector3 GetCurrentDecalLocalPosition(Engine::GameObject* partRoot) const;
    static bool IsDecalLayer(CarDesignLayers layerID);
    std::shared_ptr<OpponentCarDesign> GetQueuedOpponent();

    std::uint32_t _buildVersion = 0;
    Engine::RoutineHandle _runningBuild;
    // Keyed by layer, so a layer has at most one root and a later build can find it again.
    std::map<CarDesignLayers, Engine::Ref<Engine::GameObject>> _partRoots;
    // The position in the vector is the sprite's index within its layer.
    std::map<CarDesignLayers, std::vector<Engine::Ref<Engine::SpriteRenderer>>> _partSpriteRenderers;
    std::map<CarDesignLayers, Engine::Ref<Engine::SpriteRenderer>> _partDecalSpriteRenderers;
    std::vector<AssetUtils::AssetReference> _acquired;
    std::vector<std::shared_ptr<Engine::Sprite>> _loadedSprites;
    // Holding the last data and design keeps their addresses in use, so a new object can't be
    // mistaken for the old one when pointers are compared.
    std::shared_ptr<CarDesignData> _cachedCarDesignData;
    std::shared_ptr<CarDesign> _cachedCarDesign;
    VisualRefreshState _cachedVisualRefreshState;
    // Tells "nothing captured yet" from a captured state that happens to equal the defaults.
    bool _hasCachedVisualRefreshState = false;
    DecalBuildState _decalBuildState;
    // Sprites the wheels show, held across wipes until a build replaces them.
    std::map<const Engine::SpriteRenderer*, AssetUtils::AssetReference> _wheelAcquired;
};

} // namespace DragRacing::Cars
