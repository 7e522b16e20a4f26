/*
 * A price's look, built from an item presenter and an image whose colour tells whether the player
 * holds enough. The two parts are independent, so either can be left out and the other still
 * works.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "game/UI/Shop/IPriceView.h"

namespace DragRacing::UI::Shop {

class PriceView : public Korrin::Architecture::MVP::View, public IPriceView {
public:
    void SetItem(std::shared_ptr<Korrin::RPG::Items::Item> item) override;
    void SetMissingAmountState(bool missing) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Korrin::RPG::UI::ItemPresenter> _itemPresenter;
    Engine::Ref<Engine::Image> _amountStateColorFill;
    // Fill colour while the held amount reaches the price.
    Engine::Color _normal;
    Engine::Color _missing;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI::Shop
