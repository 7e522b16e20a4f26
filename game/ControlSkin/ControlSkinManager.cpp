/*
 * Turns the saved skin id into live objects: the id is looked up in the catalog, each of the
 * skin's five templates is copied into its slot, and the copies are then given the car's data
 * source. Applying another skin later goes the same way and destroys the pieces it replaces.
 */
#include "game/ControlSkin/ControlSkinManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/Storage/PreferencesStorage.h"
#include "game/Torvik/IControlSkinDataSource.h"

namespace DragRacing::ControlSkin {

using Korrin::Storage::PreferencesStorage;

void ControlSkinManager::OnWake()
{
    // With nothing saved yet the player gets skin 0, the default.
    const int id = PreferencesStorage::HasKey(PreferenceKey) ? PreferencesStorage::LoadFromInt(PreferenceKey) : 0;
    ApplySkinById(id);
}

void ControlSkinManager::ApplySkinById(int id)
{
    const ControlSkinCatalog* catalog = skinsCatalog.get();
    if (catalog && id >= 0 && static_cast<std::size_t>(id) < catalog->Skins.size()) {
        ApplySkin(&catalog->Skins[static_cast<std::size_t>(id)]);
        return;
    }
    // An id outside the catalog falls back to the default: with 3 skins, id 7 applies skin 0 and
    // then warns about 7. Id 0 does not recurse, so a missing or empty catalog ends in warnings
    // and no change.
    if (id != 0) ApplySkinById(0);
    Engine::Log::Warning(Engine::Format("ControlSkinManager: Skin id '{0}' not found.", id));
}

void ControlSkinManager::ApplySkin(const ControlSkinDefinition* skin)
{
    if (!skin) {
        Engine::Log::Error("ControlSkinManager: No skin provided.");
        return;
    }
    ControlSkinSlots* places = slots.Get();
    // Without a slots object each lookup gives null, so Replace warns for every piece instead of
    // dereferencing it.
    auto slot = [places](Engine::Ref<Engine::RectTransform> ControlSkinSlots::*member) {
        return places ? (places->*member).Get() : nullptr;
    };
    Replace(slot(&ControlSkinSlots::nitroSlot), skin->nitroButtonTemplate.Get(), _nitro);
    Replace(slot(&ControlSkinSlots::throttleSlot), skin->throttleButtonTemplate.Get(), _throttle);
    Replace(slot(&ControlSkinSlots::gearUpSlot), skin->gearUpButtonTemplate.Get(), _gearUp);
    Replace(slot(&ControlSkinSlots::gearDownSlot), skin->gearDownButtonTemplate.Get(), _gearDown);
    Replace(slot(&ControlSkinSlots::valuesPanelSlot), skin->valuesPanelTemplate.Get(), _panel);
    // Binding comes last, once the new copies are in place; a piece that does not exist is passed
    // as null and skipped.
    for (auto* piece : {_nitro.Get(), _throttle.Get(), _gearUp.Get(), _gearDown.Get(), _panel.Get()}) BindConsumers(piece);
}

// Swaps one piece. Without a slot the old piece stays; with a slot but no template the old piece
// is removed and nothing takes its place.
void ControlSkinManager::Replace(Engine::RectTransform* slot, Engine::GameObject* templateObject, Engine::Ref<Engine::GameObject>& instance)
{
    if (!slot) {
        Engine::Log::Warning("ControlSkinManager: Missing slot reference.");
        return;
    }
    if (auto* old = instance.Get()) Engine::Object::Destroy(old);
    // Cleared at once so that the early returns below do not leave a reference to the destroyed
    // piece.
    instance = nullptr;
    if (!templateObject) return;
    auto* copy = Engine::GameObject::Instantiate(templateObject, slot->GetGameObject());
    if (!copy) return;
    copy->SetName(templateObject->Name());
    // Templates wait switched off; the copy is live.
    copy->SetActive(true);
    if (_disableRaycastTargets)
        for (auto* image : copy->GetComponentsInChildren<Engine::Image>(true)) image->RaycastTarget = false;
    copy->SetSiblingIndex(0);
    instance = copy;
}

void ControlSkinManager::BindConsumers(Engine::GameObject* piece)
{
    auto* source = sourcesimulationSource.Get();
    // Without a data source the pieces still appear, but their gauges stay unbound.
    if (!piece || !source) return;
    for (auto* consumer : piece->GetComponentsInChildren<IControlSkinDataConsumer>(true)) consumer->Bind(source);
}

void ControlSkinManager::StretchToParent(Engine::RectTransform* rect)
{
    if (!rect) return;
    rect->Stretch();
    rect->AnchoredPosition = {0, 0};
    rect->SizeDelta = {0, 0};
    rect->Transform().SetLocalScale({1, 1, 1});
}

} // namespace DragRacing::ControlSkin
