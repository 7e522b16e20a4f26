#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "game/ControlSkin/ControlSkinCatalog.h"

namespace DragRacing::Cars {
class CarPackCollection;
}

namespace DragRacing::Scenes {

// The game's control skins: "Street" (always there) and the three cockpit packs' skins
// ("Classic", "Digital", "Carbon").
struct ControlSkinsContent {
    // The skins with their pictures and the packs that unlock them (found in the collection by
    // id; without a collection every skin is available). No templates: the shop and the menu
    // need none.
    static std::shared_ptr<ControlSkin::ControlSkinCatalog> Catalog(const Cars::CarPackCollection* packs);
    // A copy of the catalog whose skins carry their button and panel templates, built under the
    // holder (which should be switched off).
    static std::shared_ptr<ControlSkin::ControlSkinCatalog> WithTemplates(const ControlSkin::ControlSkinCatalog& catalog,
                                                                          Engine::GameObject& holder);
    // The skin manager's sizes of the slots, in interface units.
    static constexpr float ThrottleSize = 190;
    static constexpr float NitroSize = 130;
    static constexpr float GearSize = 150;
    static constexpr float PanelSize = 340;
};

} // namespace DragRacing::Scenes
