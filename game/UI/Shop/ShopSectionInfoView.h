/*
 * Holds the image and the label that show a shop section. Both are references to other objects, so
 * a clone first copies them and then maps them to its own parts in RemapAfterClone.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Shop/IShopSectionInfoView.h"

namespace DragRacing::UI::Shop {

class ShopSectionInfoView : public Korrin::Architecture::MVP::View, public IShopSectionInfoView {
public:
    void SetIcon(std::shared_ptr<Engine::Sprite> icon) override;
    void SetTitle(const std::string& title) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::TextLabel> _title;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI::Shop
