#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/Cars/CarDesign.h"
#include "game/Cars/CarDesignLayers.h"
#include "game/Cars/CarTier.h"
#include "game/Cars/CarUpgradeLevels.h"

namespace DragRacing {
class CarEntity;
}

namespace DragRacing::Cars {

class CarSaveData;
class ICarCatalog;

// The runtime car: the player's cars, a race's opponent and the cars shown on cards.
class CarData {
public:
    CarData();
    // A saved car: the catalogue's model of the saved id (none when the content lacks it), and
    // the saved levels, designs and slot as they are (no copies, no events).
    CarData(const CarSaveData& saveData, const ICarCatalog& database);

    Engine::Event<> OnDesignChanged;
    Engine::Event<std::int32_t> OnSelectedDesignSlotChanged;
    Engine::Event<std::int32_t> OnPowerIndexChanged;

    std::shared_ptr<DragRacing::CarEntity> CarEntity;
    std::shared_ptr<CarUpgradeLevels> Upgrades;
    std::shared_ptr<std::vector<std::shared_ptr<CarDesign>>> CarDesigns; // none: no design list

    std::int32_t PowerIndex() const { return _powerIndex; }
    // Raises OnPowerIndexChanged also when the value is the same.
    void SetPowerIndex(std::int32_t value);

    std::int32_t SelectedDesignSlot() const { return _selectedDesignSlot; }
    void SetSelectedDesignSlot(std::int32_t slot);

    // The tier of the entity's pack; the car must have an entity with a pack.
    Cars::CarTier CarTier() const;

    // The design at the selected slot, or none when the slot does not index the list.
    std::shared_ptr<CarDesign> GetCurrendDesign() const;
    // True when the layer's part or colour changed; raises OnDesignChanged and requests a
    // global save (no cloud upload) either way.
    bool SetDesignPart(CarDesignLayers layer, std::int32_t partIndex, std::int32_t colorIndex);
    void SetSuspensionHeight(float height);
    void SetWindowTransparency(std::int32_t transparency);

private:
    std::int32_t _powerIndex = 0;
    std::int32_t _selectedDesignSlot = 0;
};

} // namespace DragRacing::Cars
