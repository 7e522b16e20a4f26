/*
 * Builds the object tree of a car and hands its nodes to a new CarVisualizer. Create makes the
 * root, the moving and fixed branches and the underglow first, then adds the visualizer, and last
 * fills its fields and makes the wheels. No design is set here, so the returned car still needs
 * one from its caller.
 */
#include "game/Cars/CarVisualizerRig.h"

#include "engine/assets/Assets.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace DragRacing::Cars {

namespace {

// Copies the parent's object layer at the moment of creation, so a parent's layer must be set
// before its children are made.
Engine::GameObject* Child(Engine::GameObject* parent, const char* name)
{
    auto* object = Engine::GameObject::Create(name, parent);
    object->Layer = parent->Layer;
    return object;
}

CarWheel* CreateWheel(Engine::GameObject* parent, const char* name, int sortingLayer)
{
    auto* object = Child(parent, name);
    auto* wheel = object->AddComponent<CarWheel>();
    auto* group = object->AddComponent<Engine::SortingGroup>();
    group->SortingLayer = sortingLayer;
    auto* tires = Child(object, "Tires")->AddComponent<Engine::SpriteRenderer>();
    auto* rims = Child(object, "Rims")->AddComponent<Engine::SpriteRenderer>();
    // Puts the rim over its tyre, which keeps the default order. Both orders count within the
    // wheel's own sorting group.
    rims->SortingOrder = 1;
    tires->SortingLayer = rims->SortingLayer = sortingLayer;
    wheel->Tires = Engine::Ref<Engine::SpriteRenderer>(tires);
    wheel->Rims = Engine::Ref<Engine::SpriteRenderer>(rims);
    wheel->SortingGroup = Engine::Ref<Engine::SortingGroup>(group);
    return wheel;
}

} // namespace

const std::vector<CarDesignLayers>& CarVisualizerRig::DefaultLayersOrder()
{
    using L = CarDesignLayers;
    // Built on the first call and shared afterwards. Rims come before tyres so they are drawn over
    // them, and shadow and neon close the list at the very bottom.
    static const std::vector<CarDesignLayers> order = {
        L::front_rims, L::front_tires, L::rear_rims, L::rear_tires, L::roof_rack, L::rear_wing, L::front_lip,
        L::rear_lip, L::front_bumper, L::rear_bumper, L::side_skirt, L::front_arch, L::rear_arch, L::side_mirrors,
        L::extras, L::decals, L::body, L::windows, L::cage, L::interior, L::chassis, L::shadow, L::neon,
    };
    return order;
}

CarVisualizer* CarVisualizerRig::Create(Engine::GameObject* parent, const char* name, const CarArt& art, int sortingLayer,
                                        int objectLayer)
{
    auto* root = Engine::GameObject::Create(name, parent);
    // Set before the first Child call, because the whole tree takes its layer from here.
    root->Layer = objectLayer;
    auto* offset = Child(root, "Offset");
    auto* fixed = Child(offset, "Static");
    auto* suspensionMax = Child(offset, "SuspensionMax");
    auto* suspensionMin = Child(offset, "SuspensionMin");
    auto* suspension = Child(offset, "Suspension");
    auto* frontLights = Child(suspension, "FrontLights");
    auto* neon = Child(fixed, "Neon")->AddComponent<Engine::SpriteRenderer>();
    // An empty name skips the load, and the renderer is left without a sprite.
    if (!art.NeonSprite.empty()) neon->Sprite = Engine::Assets::Current().LoadSprite(art.NeonSprite);
    neon->SortingLayer = sortingLayer;
    // Below order 0, so the glow stays behind parts of the same sorting layer that sort at 0 or
    // higher.
    neon->SortingOrder = -1;
    // A fresh car shows no glow sprite until something enables the renderer.
    neon->SetEnabled(false);
    auto* light = neon->GetGameObject()->AddComponent<Engine::Light2D>();

    // The visualizer wakes when added: its tree is in place first.
    auto* visualizer = root->AddComponent<CarVisualizer>();
    visualizer->designData = nullptr;
    // Shared, not copied: cars made from the same art use the same design data and palettes.
    visualizer->sharedDesignData = art.SharedDesignData;
    visualizer->colorPalette = art.ColorPalette;
    visualizer->neonColorPalette = art.NeonColorPalette;
    visualizer->offset = &offset->Transform();
    visualizer->LayersOrder = DefaultLayersOrder();
    visualizer->_suspension = &suspension->Transform();
    visualizer->_suspensionMin = &suspensionMin->Transform();
    visualizer->_suspensionMax = &suspensionMax->Transform();
    visualizer->_static = &fixed->Transform();
    visualizer->_frontLights = &frontLights->Transform();
    visualizer->_neon = Engine::Ref<Engine::SpriteRenderer>(neon);
    visualizer->_neonLight = Engine::Ref<Engine::Light2D>(light);
    // Both wheels are made under Static, so they keep their height when the suspension moves.
    visualizer->FrontWheels = Engine::Ref<CarWheel>(CreateWheel(fixed, "FrontWheel", sortingLayer));
    visualizer->RearWheels = Engine::Ref<CarWheel>(CreateWheel(fixed, "RearWheel", sortingLayer));
    visualizer->sortingLayer = sortingLayer;
    return visualizer;
}

} // namespace DragRacing::Cars
