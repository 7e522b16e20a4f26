/*
 * Keeps a car's runtime state and tells listeners when it changes. Setters store the new value
 * before raising the event, so a listener that reads the car back sees the new state. Design edits
 * go through GetCurrendDesign and change the shared design object in place, so save data holding
 * the same pointer sees them too.
 */
#include "game/Cars/CarData.h"

#include <stdexcept>

#include "framework/Saves/SaveSystem.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarSaveData.h"
#include "game/Cars/ICarCatalog.h"

namespace DragRacing::Cars {

CarData::CarData() : Upgrades(std::make_shared<CarUpgradeLevels>()) {}

// Upgrades is filled with fresh levels when the save has none, while CarDesigns may stay empty and
// has to be checked before use.
CarData::CarData(const CarSaveData& saveData, const ICarCatalog& database)
    : CarEntity(database.GetCar(saveData.CarEntityID)),
      Upgrades(saveData.Upgrades ? saveData.Upgrades : std::make_shared<CarUpgradeLevels>()),
      CarDesigns(saveData.Designs), _selectedDesignSlot(saveData.SelectedDesign)
{
}

void CarData::SetPowerIndex(std::int32_t value)
{
    _powerIndex = value;
    OnPowerIndexChanged.Raise(value);
}

void CarData::SetSelectedDesignSlot(std::int32_t slot)
{
    // The slot is stored unchecked; one outside the list makes GetCurrendDesign return none.
    _selectedDesignSlot = slot;
    OnSelectedDesignSlotChanged.Raise(slot);
    OnDesignChanged.Raise();
}

Cars::CarTier CarData::CarTier() const
{
    if (!CarEntity || !CarEntity->CarPack) throw std::logic_error("CarData::CarTier: the car has no entity or pack");
    return CarEntity->CarPack->CarTier;
}

std::shared_ptr<CarDesign> CarData::GetCurrendDesign() const
{
    if (!CarDesigns || _selectedDesignSlot < 0 || _selectedDesignSlot >= static_cast<std::int32_t>(CarDesigns->size()))
        return nullptr;
    return (*CarDesigns)[static_cast<size_t>(_selectedDesignSlot)];
}

bool CarData::SetDesignPart(CarDesignLayers layer, std::int32_t partIndex, std::int32_t colorIndex)
{
    auto design = GetCurrendDesign();
    if (!design) return false;
    if (!design->Parts) design->Parts = std::make_shared<CarPartDictionary>();
    // A layer without an entry compares as part 0, colour 0, so choosing 0 and 0 there adds the
    // entry but returns false.
    CarPartDesign previous;
    if (auto it = design->Parts->find(layer); it != design->Parts->end()) previous = it->second;
    const CarPartDesign next{partIndex, colorIndex};
    (*design->Parts)[layer] = next;
    OnDesignChanged.Raise();
    // A part choice is kept at once; the cloud copy follows with the next forced upload.
    Korrin::Saves::SaveSystem::Save(false);
    return !(previous == next);
}

void CarData::SetSuspensionHeight(float height)
{
    // Without a current design nothing is stored, yet the event is still raised.
    if (auto design = GetCurrendDesign()) design->SuspensionHeight = height;
    OnDesignChanged.Raise();
}

void CarData::SetWindowTransparency(std::int32_t transparency)
{
    if (auto design = GetCurrendDesign()) design->WindowTransparency = transparency;
    OnDesignChanged.Raise();
}

} // namespace DragRacing::Cars
