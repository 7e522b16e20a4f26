#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/ShopSections.h"
#include "game/UI/Shop/IShopSectionInfoView.h"

namespace DragRacing::UI::Shop {

// A tab's face: the section's icon and title.
class ShopSectionInfoPresenter : public Korrin::Architecture::MVP::PresenterOf<IShopSectionInfoView> {
public:
    // The icon at the section's value (none for None or a value past the icons), then the title.
    void SetData(ShopSections section);
    static std::string GetSectionTitle(ShopSections section);

    // Set by the scene builder: by the section's numeric value.
    std::vector<std::shared_ptr<Engine::Sprite>> _icons;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace DragRacing::UI::Shop
